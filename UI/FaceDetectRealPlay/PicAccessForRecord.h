#pragma once

#include "FaceDetectRealPlay/RecordCaptureTask.h"

#include "Plugin/Services/ResourceManagerList.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Pelm {
class IRenderService;
struct RenderMessage;
} // namespace Pelm

namespace Orlenta {

/// Takes one still picture of a render port into a file by itself: sizes a buffer from the
/// port's picture, asks the render to capture into it, waits for the render's message and
/// writes the bytes. One capture per port at a time; a task that has not ended kMaxWaitMs after
/// it began is given up, whether its request was answered or not, and never holds up the tasks
/// of other ports. A buffer handed to the render is kept until the render's message for that
/// request arrives, also when its task was given up; such a late answer never reaches the next
/// task of the port. The task table is used on the GUI thread only.
class PicAccessForRecord : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxWaitMs = 10000;

    PicAccessForRecord(ResourceManagerList* list, QObject* parent);
    ~PicAccessForRecord() override;

    /// 0 task created (capture requested, or waiting for the picture size); -1 no path given and
    /// none could be made; -2 a task for this port is pending; -3 no render. Called on another
    /// thread, the request is posted to the GUI thread and the answer is 0.
    int CapturePicForRecord(int port, const QString& name, int streamType, int format,
                            const QString& path);
    /// The default file of a capture: RecordPath/<dev>_<chn>_<date>@<id>/<dev>_<chn>_<stream>_
    /// <time><ext>; empty when the folder cannot be made or name is not a camera id.
    QString MakeRecordCapturePath(const QString& name, int streamType, int format);
    bool HasTask(int port) const { return m_tasks.contains(port); }
    /// Where "now" comes from (tests move the clock).
    void SetClock(std::function<QDateTime()> clock);

    static int OnRenderMessage(const Pelm::RenderMessage* message, void* user);

signals:
    void SignalCaptureResult(int iRenderPort, bool bSuccess, QString strFilePath);
    void SignalPictureCaptured(int port, int length, int result);
    void SignalPictureSizeChanged(int port, int width, int height);

public slots:
    void OnDealingTimer();
    void OnPicCaptured(int port, int length, int result);
    void OnPicSizeChanged(int port, int width, int height);

private:
    void request(RecordCaptureTask* task);
    void finish(int port, bool success);
    void writeFile(RecordCaptureTask* task);

    ResourceManagerList* m_list;
    Pelm::IRenderService* m_render;
    QMap<int, RecordCaptureTask> m_tasks;
    /// What the render may still write for a given-up request: the buffer and the length.
    struct RetiredCapture
    {
        std::shared_ptr<std::vector<char>> buffer;
        std::shared_ptr<int> length;
    };
    /// Given-up requests the render has not answered yet, by port, oldest first. The render
    /// answers a port's requests in order, so a port's next answer is its oldest one's.
    QMap<int, QList<RetiredCapture>> m_retired;
    QTimer m_timer;
    std::function<QDateTime()> m_clock;
};

} // namespace Orlenta
