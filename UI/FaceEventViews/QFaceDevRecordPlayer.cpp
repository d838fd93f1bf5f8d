#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include "FaceEventViews/QPlaybackPlayerControl.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/HostServices.h"

#include <Pelm/IRenderService.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ztl/DPortable.h>

#include <QMouseEvent>
#include <QMutexLocker>
#include <QTimer>
#include <QVBoxLayout>

namespace Orlenta {
namespace {

const int kRefreshMs = 20;
const int kPlayModeRecord = 1;
const int kVideoChannel = 1;
const int kCameraIdParts = 4;
// The session asks for this much more than the range the player shows.
const int kExtraSeconds = 10;

/// True when the device manager knows the device and its video channel.
bool channelExists(ResourceManagerList* list, int64_t deviceId, int channelNo)
{
    QuarnLogic::IDeviceManager* manager = GetDeviceManager(list);
    QuarnLogic::IDevice* device = manager ? manager->GetDevice(deviceId) : nullptr;
    if (!device)
        return false;
    QuarnLogic::IChannel* channel = device->GetChannel(kVideoChannel, channelNo);
    if (channel)
        channel->Release();
    device->Release();
    return channel != nullptr;
}

} // namespace

QFaceDevRecordPlayer::QFaceDevRecordPlayer(QWidget* parent) : QWidget(parent)
{
    m_videoSurface = new QWidget(this);
    m_videoSurface->setObjectName(QStringLiteral("videoSurface"));
    m_progressBar = new QPlaybackPlayerControl(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_videoSurface);
    layout->addWidget(m_progressBar);
}

QFaceDevRecordPlayer::~QFaceDevRecordPlayer()
{
    if (m_playbackService)
        m_playbackService->RemoveListener(this);
    StopPlay();
    if (m_renderService)
        m_renderService->UnregisterMsgCallback(&QFaceDevRecordPlayer::OnRenderMessage, this);
}

void QFaceDevRecordPlayer::SetResourceManager(ResourceManagerList* list)
{
    if (list)
        m_resourceList = list;
    m_playbackService = GetPlaybackService(m_resourceList);
    m_renderService = GetRenderService(m_resourceList);
}

void QFaceDevRecordPlayer::Init()
{
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(kRefreshMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &QFaceDevRecordPlayer::OnRefreshPlayRate);
    m_refreshTimer->start();
    if (m_renderService)
        m_renderService->RegisterMsgCallback(&QFaceDevRecordPlayer::OnRenderMessage, this);
    disconnect(this, &QFaceDevRecordPlayer::SignalPictureSizeChanged, this,
               &QFaceDevRecordPlayer::OnHandlePictureSize);
    connect(this, &QFaceDevRecordPlayer::SignalPictureSizeChanged, this,
            &QFaceDevRecordPlayer::OnHandlePictureSize);
    m_videoSurface->installEventFilter(this);
    if (m_playbackService)
        m_playbackService->AddListener(this, 0);
    connect(m_progressBar, &QPlaybackPlayerControl::SignalStart, this,
            &QFaceDevRecordPlayer::OnControlPressed);
    connect(m_progressBar, &QPlaybackPlayerControl::SignalValueChanged, this,
            &QFaceDevRecordPlayer::OnControlDraged);
    connect(m_progressBar, &QPlaybackPlayerControl::SignalEnd, this,
            &QFaceDevRecordPlayer::OnControlReleased);
    connect(this, &QFaceDevRecordPlayer::SignalStopPlay, this, &QFaceDevRecordPlayer::OnStopPlay,
            Qt::QueuedConnection);
    connect(this, &QFaceDevRecordPlayer::SignalRenderControlNotify, this,
            &QFaceDevRecordPlayer::OnRenderControlNotify, Qt::QueuedConnection);
    connect(this, &QFaceDevRecordPlayer::SignalRenderDataOver, this,
            &QFaceDevRecordPlayer::OnRenderDataOver, Qt::QueuedConnection);
}

int QFaceDevRecordPlayer::PlaybackRecord(const QString& cameraId, const QDateTime& begin,
                                         const QDateTime& end)
{
    StopPlay();
    if (!m_renderService || !m_playbackService)
        return -1;
    if (!begin.isValid() || !end.isValid() || !(begin < end))
        return -1;
    if (CFaceDetectCommon::CameraIdPartCount(cameraId) != kCameraIdParts)
        return -1;
    int64_t deviceId = 0;
    int channelNo = 0;
    if (CFaceDetectCommon::ParseChannelId(cameraId.toUtf8().constData(), &deviceId, &channelNo) !=
        0)
        return -1;
    if (!channelExists(m_resourceList, deviceId, channelNo))
        return -1;

    const std::string sessionText =
        (cameraId + QStringLiteral("#%1#%2").arg(qlonglong(deviceId)).arg(channelNo)).toStdString();
    const int64_t rangeBegin = begin.toSecsSinceEpoch();
    const int64_t rangeEnd = end.toSecsSinceEpoch();
    const int session = m_playbackService->OpenPlaybackByTime(
        sessionText, uint32_t(rangeBegin), uint32_t(rangeEnd + kExtraSeconds),
        m_renderService->GetPlaybackRenderId(), m_renderService, ListenerUser(), kPlayModeRecord,
        nullptr, 0, 0);
    if (session < 0) {
        static const QString notFound = tr("Record is not found.");
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(notFound);
        return -1;
    }
    int port = 0;
    if (m_renderService->GetFreePort(kPlayModeRecord, m_videoSurface->winId(), &port) != 0) {
        ztl::DebugOutput("QMiniDevRecordPlayer::PlaybackRecord: SetPlayParam failed!");
        m_playbackService->ClosePlayback(session);
        return -1;
    }
    if (m_renderService->BindSession(port, session) != 0) {
        ztl::DebugOutput("QMiniDevRecordPlayer::PlaybackRecord: SetPlaySession failed!");
        m_playbackService->ClosePlayback(session);
        m_renderService->FreePort(port);
        return -1;
    }
    m_port = port;
    m_session = session;
    m_cameraId = cameraId;
    m_rangeBegin = rangeBegin;
    m_rangeEnd = rangeEnd;
    m_playing = true;
    m_paused = false;
    return 0;
}

int QFaceDevRecordPlayer::PlayPause(bool pause)
{
    if (!m_playing || !m_renderService || m_finished)
        return 0;
    m_paused = pause;
    if (pause)
        m_renderService->Pause(m_port);
    else
        m_renderService->Resume(m_port);
    emit SignalPlayPause(m_paused);
    return 0;
}

int QFaceDevRecordPlayer::StopPlay()
{
    if (!m_renderService || !m_playbackService)
        return -1;
    if (!m_playing)
        return 0;
    m_renderService->StopPlayback(m_port);
    m_renderService->ReleasePlaybackPort(m_port);
    m_playbackService->ClosePlayback(m_session);
    m_port = -1;
    m_session = -1;
    m_playing = false;
    m_paused = false;
    return 0;
}

int QFaceDevRecordPlayer::Seek(float position)
{
    if (m_cameraId.isEmpty())
        return -1;
    if (m_playing)
        StopPlay();
    const int64_t b = m_rangeBegin;
    const int64_t e = m_rangeEnd;
    int64_t from = b + int64_t((e - b) * position);
    // A session needs some time to play: a seek to the very end shows the last second, paused
    // there as when playing reaches the end.
    const bool atEnd = from >= e;
    if (atEnd)
        from = e - 1;
    const int r = PlaybackRecord(m_cameraId, QDateTime::fromSecsSinceEpoch(from),
                                 QDateTime::fromSecsSinceEpoch(e));
    m_rangeBegin = b;
    if (r == 0 && atEnd) {
        PauseAtEnd();
        m_progressBar->SetValue(1.0f);
    }
    // Only a session that really runs shows the pause button.
    emit SignalPlayPause(m_paused || !m_playing);
    return r;
}

void QFaceDevRecordPlayer::OnRefreshPlayRate()
{
    if (!m_playing || !m_renderService || m_paused)
        return;
    const int64_t position = m_renderService->GetPlayPosition(m_port);
    float p = float(position - m_rangeBegin) / float(m_rangeEnd - m_rangeBegin);
    if (p < 0)
        p = 0;
    if (p < 1)
        m_finished = false;
    if (p >= 1) {
        if (m_playing && !m_finished) {
            m_paused = true;
            m_renderService->Pause(m_port);
            emit SignalPlayPause(true);
        }
        m_finished = true;
    }
    m_progressBar->SetValue(p);
}

void QFaceDevRecordPlayer::OnHandlePictureSize(int, int, int) {}

void QFaceDevRecordPlayer::OnStopPlay()
{
    QList<int> ended;
    {
        QMutexLocker lock(&m_endedMutex);
        ended.swap(m_endedSessions);
    }
    // A report about a session this player has closed since must not stop the one that
    // replaced it.
    if (!m_playing || !ended.contains(m_session))
        return;
    static const QString noRecord = tr("No record now");
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(noRecord);
    StopPlay();
    emit SignalNoRecord();
}

void QFaceDevRecordPlayer::OnRenderControlNotify(bool bPause, int iPlayport)
{
    if (iPlayport != m_port || !m_playing || !m_playbackService)
        return;
    if (bPause)
        m_playbackService->PausePlayback(m_session);
    else
        m_playbackService->ResumePlayback(m_session, 1.0f);
}

void QFaceDevRecordPlayer::OnRenderDataOver(int port, int flag)
{
    if (flag != 1 || port != m_port || !m_playing)
        return;
    // The recording ended before the range did: keep the last picture, paused, so that the
    // operator sees "play" and can seek back.
    PauseAtEnd();
}

void QFaceDevRecordPlayer::OnControlPressed()
{
    if (!m_playing || !m_renderService || m_finished)
        return;
    m_paused = true;
    m_renderService->Pause(m_port);
    emit SignalPlayPause(true);
}

void QFaceDevRecordPlayer::OnControlDraged() {}

void QFaceDevRecordPlayer::OnControlReleased()
{
    if (m_playing && m_renderService && !m_finished) {
        m_paused = false;
        m_renderService->Resume(m_port);
        emit SignalPlayPause(false);
    }
    Seek(m_progressBar->Value());
}

bool QFaceDevRecordPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_videoSurface && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_playing &&
        m_renderService)
        PlayPause(!m_paused);
    return QWidget::eventFilter(watched, event);
}

int QFaceDevRecordPlayer::OnRenderMessage(const Pelm::RenderMessage* message, void* user)
{
    if (!message || !user)
        return -1;
    auto* player = static_cast<QFaceDevRecordPlayer*>(user);
    if (message->category != Pelm::RenderMessageCategoryPort)
        return 0;
    switch (message->code) {
    case Pelm::RenderCodeFlowControl:
        emit player->SignalRenderControlNotify(message->control.paused != 0, message->port);
        break;
    case Pelm::RenderCodeDataOver:
        emit player->SignalRenderDataOver(message->port, message->dataOverFlag);
        break;
    case Pelm::RenderCodePictureSize:
        emit player->SignalPictureSizeChanged(message->port, message->width, message->height);
        break;
    default:
        break;
    }
    return 0;
}

void* QFaceDevRecordPlayer::ListenerUser()
{
    return static_cast<Pelm::IPlaybackListener*>(this);
}

void QFaceDevRecordPlayer::ReportEnded(int code, int session, void* user)
{
    if (user != ListenerUser() || code == 0)
        return;
    {
        QMutexLocker lock(&m_endedMutex);
        m_endedSessions.append(session);
    }
    emit SignalStopPlay();
}

void QFaceDevRecordPlayer::PauseAtEnd()
{
    if (!m_paused) {
        m_paused = true;
        m_renderService->Pause(m_port);
        emit SignalPlayPause(true);
    }
    m_finished = true;
}

int QFaceDevRecordPlayer::OnPlaybackOpened(int code, int session, uint32_t, uint32_t, void* user)
{
    ReportEnded(code, session, user);
    return 0;
}

int QFaceDevRecordPlayer::OnPlaybackProgress(int, uint32_t, void*)
{
    return 0;
}

int QFaceDevRecordPlayer::OnPlaybackClosed(int, void*)
{
    return 0;
}

int QFaceDevRecordPlayer::OnPlaybackStatus(int code, int session, uint32_t, int, void* user)
{
    ReportEnded(code, session, user);
    return 0;
}

int QFaceDevRecordPlayer::OnCaptureResult(const Pelm::PicCaptureInfo_t*)
{
    return 1;
}

int QFaceDevRecordPlayer::OnMultiCaptureResult(int, int, std::vector<Pelm::PicCaptureInfo_t>)
{
    return 1;
}

int QFaceDevRecordPlayer::OnCaptureFailed(int, void*)
{
    return 1;
}

} // namespace Orlenta
