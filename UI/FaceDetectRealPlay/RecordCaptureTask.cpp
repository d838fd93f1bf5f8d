/*
 * Maps a capture format number to a buffer size and a file extension. An unknown format gets size
 * 0 yet still ".bmp", so only the size tells it apart.
 */
#include "FaceDetectRealPlay/RecordCaptureTask.h"

namespace Orlenta {

int CaptureBufferSize(int format, int width, int height)
{
    switch (format) {
    case 0:
        return width * height * 4 + 1024;
    case 1:
        return (width * height * 3) / 2 + 1;
    case 2:
        return width * height * 3 + 1024;
    default:
        return 0;
    }
}

QString CaptureExtension(int format)
{
    switch (format) {
    case 1:
        return QStringLiteral(".jpg");
    case 2:
        return QStringLiteral(".tiff");
    default:
        return QStringLiteral(".bmp");
    }
}

} // namespace Orlenta
