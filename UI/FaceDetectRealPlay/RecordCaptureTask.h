#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace Orlenta {

/// One pending still capture of a record port.
struct RecordCaptureTask
{
    int port = -1;
    QString path;
    QString name; ///< the camera id the caller passed
    int streamType = -1;
    int format = 1; ///< 0 BMP, 1 JPEG, 2 TIFF
    /// Shared so that a buffer the render may still write outlives the task (see
    /// PicAccessForRecord).
    std::shared_ptr<std::vector<char>> buffer = std::make_shared<std::vector<char>>();
    /// The render writes the picture length here; lives with the buffer.
    std::shared_ptr<int> renderLength = std::make_shared<int>(0);
    int length = 0;
    bool sizeChanged = false;
    bool requested = false;
    QDateTime start;
};

/// The buffer a capture of a w by h picture needs: BMP w*h*4+1024, JPEG w*h*3/2+1,
/// TIFF w*h*3+1024, 0 for any other format.
int CaptureBufferSize(int format, int width, int height);
/// ".bmp", ".jpg", ".tiff"; ".bmp" for any other format.
QString CaptureExtension(int format);

} // namespace Orlenta
