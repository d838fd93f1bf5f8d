/*
 * Encodes in memory; a failed save drops whatever bytes were already written.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>

namespace TestSupport {

QByteArray JpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG"))
        return QByteArray();
    return bytes;
}

} // namespace TestSupport
