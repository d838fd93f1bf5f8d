#pragma once

#include <QByteArray>
#include <QString>

namespace UICommonMdl {

/// Reads a whole settings or table file into *out. Only a regular file of at most maxBytes is
/// read: a FIFO, a device, a folder or a larger file is refused without blocking, and a log line
/// says why. A missing file answers false without a log line.
bool ReadBoundedFile(const QString& path, qint64 maxBytes, QByteArray* out);

} // namespace UICommonMdl
