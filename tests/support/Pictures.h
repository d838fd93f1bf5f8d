#pragma once

#include <QByteArray>

class QImage;

namespace TestSupport {

/// The picture as a JPEG file's bytes, as a device sends it; empty when it cannot be encoded.
QByteArray JpegBytes(const QImage& image);

} // namespace TestSupport
