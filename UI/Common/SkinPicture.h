#pragma once

#include <QString>

namespace Orlenta {

/// The one place that knows where the module's skin pictures lie. File names carry their
/// extension ("defaultFace.png").
namespace SkinPicture {

/// The skin every host ships; pictures that must not change with the skin come from it.
QString DefaultSkinName();

/// The module's picture of the host's current skin (Orlenta/Orlenta/<file> under the skin folder).
QString Current(const QString& fileName);

/// The same picture of a named skin (a skin the caller remembered when it was built).
QString OfSkin(const QString& skin, const QString& fileName);

/// The module's picture of the default skin, whatever skin is current.
QString Default(const QString& fileName);

/// A picture of the shared theme folder (theme1/<file> under the skin root).
QString Theme(const QString& fileName);

} // namespace SkinPicture
} // namespace Orlenta
