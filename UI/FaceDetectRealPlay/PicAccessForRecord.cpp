#include "FaceDetectRealPlay/PicAccessForRecord.h"

#include "Common/CSystemCfgManager.h"
#include "Common/SafePath.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"

#include <Pelm/IRenderService.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace Orlenta {
namespace {

// Buffers of captures still unanswered when their owner goes. The render may write them yet and
// offers no way to take a request back, so they are kept for the rest of the process; only a
// capture in flight at tear-down ends here.
void keepForTheRender(std::shared_ptr<std::vector<char>> buffer, std::shared_ptr<int> length)
{
    static std::mutex mutex;
    static std::vector<std::pair<std::shared_ptr<std::vector<char>>, std::shared_ptr<int>>> kept;
    std::lock_guard<std::mutex> lock(mutex);
    kept.emplace_back(std::move(buffer), std::move(length));
}

} // namespace

PicAccessForRecord::PicAccessForRecord(ResourceManagerList* list, QObject* parent)
    : QObject(parent), m_list(list), m_render(GetRenderService(list)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &PicAccessForRecord::OnDealingTimer);
    m_timer.start();
    connect(this, &PicAccessForRecord::SignalPictureCaptured, this,
            &PicAccessForRecord::OnPicCaptured, Qt::QueuedConnection);
    connect(this, &PicAccessForRecord::SignalPictureSizeChanged, this,
            &PicAccessForRecord::OnPicSizeChanged, Qt::QueuedConnection);
    if (m_render)
        m_render->RegisterMsgCallback(&PicAccessForRecord::OnRenderMessage, this);
}

PicAccessForRecord::~PicAccessForRecord()
{
    if (m_render)
        m_render->UnregisterMsgCallback(&PicAccessForRecord::OnRenderMessage, this);
    for (const RecordCaptureTask& task : qAsConst(m_tasks)) {
        if (task.requested)
            keepForTheRender(task.buffer, task.renderLength);
    }
    for (const QList<RetiredCapture>& retired : qAsConst(m_retired)) {
        for (const RetiredCapture& capture : retired)
            keepForTheRender(capture.buffer, capture.length);
    }
}

void PicAccessForRecord::SetClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

int PicAccessForRecord::CapturePicForRecord(int port, const QString& name, int streamType,
                                            int format, const QString& path)
{
    if (!m_render)
        return -3;
    if (thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(
            this, [=] { CapturePicForRecord(port, name, streamType, format, path); },
            Qt::QueuedConnection);
        return 0;
    }
    const QString file = path.isEmpty() ? MakeRecordCapturePath(name, streamType, format) : path;
    if (file.isEmpty())
        return -1;
    if (m_tasks.contains(port))
        return -2;
    RecordCaptureTask& task = m_tasks[port];
    task.port = port;
    task.path = file;
    task.name = name;
    task.streamType = streamType;
    task.format = format;
    task.start = m_clock();
    int width = 0;
    int height = 0;
    if (m_render->GetSourcePictureSize(port, &width, &height) == 0 && width > 0 && height > 0) {
        task.buffer->assign(size_t(CaptureBufferSize(format, width, height)), 0);
        request(&task);
    } else {
        qDebug("PicAccessForRecord::CapturePicForRecord  Command too early.");
    }
    return 0;
}

QString PicAccessForRecord::MakeRecordCapturePath(const QString& name, int streamType, int format)
{
    const QString folder = CSystemCfgManager::Instance()->GetRecordPath().replace('\\', '/');
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    const QStringList parts = name.split('$', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return QString();
    const qint64 deviceId = parts[0].toLongLong();
    const int channel = parts[3].toInt();
    CFaceDetectCommon lookup(m_list);
    const QString device = SafeFileName(QString::fromStdString(lookup.GetDeviceString(deviceId)));
    const QString channelName =
        SafeFileName(QString::fromStdString(lookup.GetChannelNameByNumbers(deviceId, channel, 1)));
    const QDateTime now = m_clock();
    const QString stream = streamType == 1 ? QStringLiteral("main") : QStringLiteral("sub");
    const QString subFolder = SafeFileName(
        QStringLiteral("%1_%2_%3@%4")
            .arg(device, channelName, now.toString("yyyyMMdd"), QString::number(deviceId)));
    const QString fileName =
        SafeFileName(QStringLiteral("%1_%2_%3_%4%5")
                         .arg(device, channelName, stream, now.toString("yyyyMMddhhmmss"),
                              CaptureExtension(format)));
    const QString dir = SafeChildPath(folder, subFolder);
    return dir.isEmpty() ? QString() : SafeChildPath(dir, fileName);
}

void PicAccessForRecord::request(RecordCaptureTask* task)
{
    task->requested = true;
    *task->renderLength = 0;
    m_render->CapturePicture(task->port, task->buffer->data(), int(task->buffer->size()),
                             task->renderLength.get(), task->format);
}

void PicAccessForRecord::finish(int port, bool success)
{
    auto it = m_tasks.find(port);
    if (it == m_tasks.end())
        return;
    const QString path = it->path;
    if (it->requested)
        m_retired[port].append({it->buffer, it->renderLength});
    m_tasks.erase(it);
    emit SignalCaptureResult(port, success, path);
}

void PicAccessForRecord::OnDealingTimer()
{
    if (!m_render || m_tasks.isEmpty())
        return;
    const QDateTime now = m_clock();
    const QList<int> ports = m_tasks.keys();
    for (int port : ports) {
        RecordCaptureTask& task = m_tasks[port];
        if (task.start.msecsTo(now) >= kMaxWaitMs) {
            qDebug("PicAccessForRecord::OnDealingTimer  Exceed MAX_WAIT_TIME.");
            finish(port, false);
            continue;
        }
        if (task.requested || task.length > 0)
            continue;
        if (task.buffer->empty()) {
            int width = 0;
            int height = 0;
            if (m_render->GetPictureSize(port, &width, &height) == 0 && width > 0 && height > 0)
                task.buffer->assign(size_t(CaptureBufferSize(task.format, width, height)), 0);
            continue;
        }
        qDebug("PicAccessForRecord::OnDealingTimer  Reget.");
        request(&task);
    }
}

int PicAccessForRecord::OnRenderMessage(const Pelm::RenderMessage* message, void* user)
{
    if (!message || !user)
        return -1;
    auto* self = static_cast<PicAccessForRecord*>(user);
    if (message->category == Pelm::RenderMessageCategoryCapture &&
        message->code == Pelm::RenderCodePictureCaptured)
        emit self->SignalPictureCaptured(message->port, message->length, message->result);
    else if (message->category == Pelm::RenderMessageCategoryPort &&
             message->code == Pelm::RenderCodePictureSize)
        emit self->SignalPictureSizeChanged(message->port, message->width, message->height);
    return 0;
}

void PicAccessForRecord::OnPicCaptured(int port, int length, int result)
{
    // The render answers the port's oldest request: a given-up one before the task's own. It
    // writes that buffer no more.
    auto retired = m_retired.find(port);
    if (retired != m_retired.end()) {
        retired->removeFirst();
        if (retired->isEmpty())
            m_retired.erase(retired);
        return;
    }
    auto it = m_tasks.find(port);
    if (it == m_tasks.end() || !it->requested)
        return;
    it->requested = false;
    if (result == 0 && length >= 1) {
        it->length = std::min(length, int(it->buffer->size()));
        writeFile(&*it);
        return;
    }
    qDebug("PicAccessForRecord::OnPicCaptured failed!");
}

void PicAccessForRecord::writeFile(RecordCaptureTask* task)
{
    const int port = task->port;
    QDir().mkpath(QFileInfo(task->path).absolutePath());
    QFile file(task->path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(task->buffer->data(), task->length) == task->length;
    file.close();
    finish(port, written);
}

void PicAccessForRecord::OnPicSizeChanged(int port, int width, int height)
{
    auto it = m_tasks.find(port);
    if (width >= 1 && height >= 1 && it != m_tasks.end())
        it->sizeChanged = true;
}

} // namespace Orlenta
