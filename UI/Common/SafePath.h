#pragma once

#include <QString>

namespace Orlenta {

/// Makes a name from outside (device, channel, library id, UID, person, card data) safe as one
/// path component: each of / \ : * ? " < > | becomes "_", control characters become "_", and an
/// empty name, "." or ".." becomes "_".
QString SafeFileName(const QString& name);

/// folder + "/" + SafeFileName(name), or an empty text when the result would not lie inside
/// folder.
QString SafeChildPath(const QString& folder, const QString& name);

/// True when path lies inside folder (after resolving "." and ".." parts; no file access).
bool IsPathInside(const QString& folder, const QString& path);

} // namespace Orlenta
