#pragma once

#include <Halvik/PictureExportRequest.h>

#include <QString>
#include <QVector>

namespace Orlenta {

/// The platform's request to copy pictures into folder: every path with "/" separators, in the
/// file system's own encoding.
PictureExportRequest MakePictureExportRequest(const QString& folder,
                                              const QVector<QString>& pictures);

} // namespace Orlenta
