// Still pictures of the simulated render: captures into the caller's buffer, record frames and
// JPEG encoding.
#include <Sim/SimFramePainter.h>
#include <Sim/SimRenderService.h>

#include <QBuffer>
#include <QDateTime>
#include <QPainter>

#include <cstring>

namespace Sim {

// A return of 0 only means the request was taken. The picture arrives with the PictureCaptured
// message, so buffer and length must stay valid until then.
int SimRenderService::CapturePicture(int port, char* buffer, int size, int* length, int format)
{
    CaptureAnswer answer = CaptureNormally;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        logCall("CapturePicture", port);
        auto it = m_ports.find(port);
        if (!buffer || !length || size <= 0 || it == m_ports.end() || !showsPicture(it->second))
            return -1;
        answer = m_captureAnswer;
        // For CaptureNever the count is not lowered again, so UnansweredCaptures() goes on
        // including that request.
        ++m_unansweredCaptures;
    }
    // Taken now, so the capture shows the moment of the call and not that of the answer.
    // CurrentPicture() locks m_mutex itself, hence the closed scope above.
    const QImage picture = CurrentPicture(port);
    if (answer == CaptureNever)
        return 0;
    m_thread->Post([=] {
        const char* formats[] = {"BMP", "JPG", "TIFF"};
        QByteArray bytes;
        // Another format number leaves bytes empty, which is answered with result -1.
        if (format >= 0 && format <= 2) {
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            picture.save(&out, formats[format]);
        }
        Pelm::RenderMessage message = portMessage(Pelm::RenderCodePictureCaptured, port);
        message.category = Pelm::RenderMessageCategoryCapture;
        // A picture larger than the buffer is not cut off: the capture fails and buffer and length
        // stay untouched.
        const bool fits = !bytes.isEmpty() && bytes.size() <= size;
        message.result = answer == CaptureFails || !fits ? -1 : 0;
        if (message.result == 0) {
            std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
            *length = bytes.size();
            // The overlong answer overstates only the message: with a size of 1000 it says 5096,
            // while length holds the true byte count.
            message.length = answer == CaptureOverlongSize ? size + 4096 : bytes.size();
        }
        {
            // Lowered before delivery, so a callback that asks already finds this capture
            // answered.
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_unansweredCaptures;
        }
        deliver({message});
    });
    return 0;
}

int SimRenderService::EncodeJpeg(const char* frame, int size, int width, int height, int,
                                 int quality, const char* path)
{
    // The product is taken in 64 bits so that large sizes cannot overflow. At four bytes a pixel,
    // 1920 x 1080 needs 8294400 bytes.
    if (!frame || !path || width <= 0 || height <= 0 || qint64(width) * height * 4 > size)
        return -1;
    // This constructor wraps the caller's memory without copying it, so frame has to stay valid
    // until the save is done.
    const QImage image(reinterpret_cast<const uchar*>(frame), width, height, width * 4,
                       QImage::Format_RGB32);
    return image.save(QString::fromUtf8(path), "JPG", quality) ? 0 : -1;
}

int SimRenderService::CaptureRecordFrame(int port, int)
{
    QString camera;
    qint64 frames = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_ports.find(port);
        // Only a live port with data can deliver record frames; a playback port gets -1.
        if (it == m_ports.end() || !it->second.live || !it->second.started)
            return -1;
        camera = it->second.liveCamera;
        frames = it->second.frames;
    }
    m_thread->Post([=] {
        // Camera and frame count date from the call, but the picture time is read when the posted
        // work runs.
        const QImage picture =
            LivePicture(camera, QDateTime::currentMSecsSinceEpoch() / 1000.0, frames)
                .convertToFormat(QImage::Format_RGB32);
        Pelm::RenderMessage message = portMessage(Pelm::RenderCodeRecordFrame, port);
        message.width = picture.width();
        message.height = picture.height();
        message.yuvType = 0;
        message.length = int(picture.sizeInBytes());
        // The pointer leads into picture, which is gone after this function: a callback that needs
        // the pixels later has to copy them.
        message.frame = reinterpret_cast<const char*>(picture.constBits());
        deliver({message});
    });
    return 0;
}

QImage SimRenderService::CurrentPicture(int port) const
{
    QString camera;
    double time = 0;
    qint64 frames = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || !showsPicture(it->second))
            return QImage();
        if (it->second.live) {
            camera = it->second.liveCamera;
            time = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        } else {
            // A port can still show its picture after its feed was closed; the camera name is then
            // empty.
            auto feed = m_feeds.find(it->second.session);
            camera = feed == m_feeds.end() ? QString() : feed->second.cameraName;
            time = position(it->second, Clock::now());
        }
        frames = it->second.frames;
    }
    return LivePicture(camera, time, frames);
}

QImage SimRenderService::LivePicture(const QString& cameraName, double time, qint64 frames)
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    SimFramePainter::PaintPicture(&painter, picture.size(), cameraName, time, frames, false);
    return picture;
}

void SimRenderService::SetCaptureAnswer(CaptureAnswer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_captureAnswer = answer;
}

int SimRenderService::UnansweredCaptures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unansweredCaptures;
}

} // namespace Sim
