#include "FaceEventViews/QFaceDevRecordPlayer.h"

#include "Common/CFaceDetectCommon.h"
#include "FaceEventViews/QPlaybackPlayerControl.h"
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
    m_pVideoSurface = new QWidget(this);
    m_pVideoSurface->setObjectName(QStringLiteral("videoSurface"));
    m_pProgressBar = new QPlaybackPlayerControl(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pVideoSurface);
    layout->addWidget(m_pProgressBar);
}

QFaceDevRecordPlayer::~QFaceDevRecordPlayer()
{
    if (m_pPlaybackService)
        m_pPlaybackService->RemoveListener(this);
    StopPlay();
    if (m_pRenderService)
        m_pRenderService->UnregisterMsgCallback(&QFaceDevRecordPlayer::OnRenderMessage, this);
}

void QFaceDevRecordPlayer::SetResourceManager(ResourceManagerList* list)
{
    if (list)
        m_pResourceList = list;
    m_pPlaybackService = GetPlaybackService(m_pResourceList);
    m_pRenderService = GetRenderService(m_pResourceList);
}

void QFaceDevRecordPlayer::Init()
{
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(kRefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &QFaceDevRecordPlayer::OnRefreshPlayRate);
    m_pRefreshTimer->start();
    if (m_pRenderService)
        m_pRenderService->RegisterMsgCallback(&QFaceDevRecordPlayer::OnRenderMessage, this);
    disconnect(this, &QFaceDevRecordPlayer::SignalPictureSizeChanged, this,
               &QFaceDevRecordPlayer::OnHandlePictureSize);
    connect(this, &QFaceDevRecordPlayer::SignalPictureSizeChanged, this,
            &QFaceDevRecordPlayer::OnHandlePictureSize);
    m_pVideoSurface->installEventFilter(this);
    if (m_pPlaybackService)
        m_pPlaybackService->AddListener(this, 0);
    connect(m_pProgressBar, &QPlaybackPlayerControl::SignalStart, this,
            &QFaceDevRecordPlayer::OnControlPressed);
    connect(m_pProgressBar, &QPlaybackPlayerControl::SignalValueChanged, this,
            &QFaceDevRecordPlayer::OnControlDraged);
    connect(m_pProgressBar, &QPlaybackPlayerControl::SignalEnd, this,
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
    if (!m_pRenderService || !m_pPlaybackService)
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
    if (!channelExists(m_pResourceList, deviceId, channelNo))
        return -1;

    const std::string sessionText =
        (cameraId + QStringLiteral("#%1#%2").arg(qlonglong(deviceId)).arg(channelNo)).toStdString();
    const int64_t rangeBegin = begin.toSecsSinceEpoch();
    const int64_t rangeEnd = end.toSecsSinceEpoch();
    const int session = m_pPlaybackService->OpenPlaybackByTime(
        sessionText, uint32_t(rangeBegin), uint32_t(rangeEnd + kExtraSeconds),
        m_pRenderService->GetPlaybackRenderId(), m_pRenderService, ListenerUser(), kPlayModeRecord,
        nullptr, 0, 0);
    if (session < 0) {
        static const QString notFound = tr("Record is not found.");
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(notFound);
        return -1;
    }
    int port = 0;
    if (m_pRenderService->GetFreePort(kPlayModeRecord, m_pVideoSurface->winId(), &port) != 0) {
        ztl::DebugOutput("QMiniDevRecordPlayer::PlaybackRecord: SetPlayParam failed!");
        m_pPlaybackService->ClosePlayback(session);
        return -1;
    }
    if (m_pRenderService->BindSession(port, session) != 0) {
        ztl::DebugOutput("QMiniDevRecordPlayer::PlaybackRecord: SetPlaySession failed!");
        m_pPlaybackService->ClosePlayback(session);
        m_pRenderService->FreePort(port);
        return -1;
    }
    m_nPort = port;
    m_nSession = session;
    m_strCameraId = cameraId;
    m_nRangeBegin = rangeBegin;
    m_nRangeEnd = rangeEnd;
    m_bPlaying = true;
    m_bPaused = false;
    return 0;
}

int QFaceDevRecordPlayer::PlayPause(bool pause)
{
    if (!m_bPlaying || !m_pRenderService || m_bFinished)
        return 0;
    m_bPaused = pause;
    if (pause)
        m_pRenderService->Pause(m_nPort);
    else
        m_pRenderService->Resume(m_nPort);
    emit SignalPlayPause(m_bPaused);
    return 0;
}

int QFaceDevRecordPlayer::StopPlay()
{
    if (!m_pRenderService || !m_pPlaybackService)
        return -1;
    if (!m_bPlaying)
        return 0;
    m_pRenderService->StopPlayback(m_nPort);
    m_pRenderService->ReleasePlaybackPort(m_nPort);
    m_pPlaybackService->ClosePlayback(m_nSession);
    m_nPort = -1;
    m_nSession = -1;
    m_bPlaying = false;
    m_bPaused = false;
    return 0;
}

int QFaceDevRecordPlayer::Seek(float position)
{
    if (m_strCameraId.isEmpty())
        return -1;
    if (m_bPlaying)
        StopPlay();
    const int64_t b = m_nRangeBegin;
    const int64_t e = m_nRangeEnd;
    int64_t from = b + int64_t((e - b) * position);
    // A session needs some time to play: a seek to the very end shows the last second, paused
    // there as when playing reaches the end.
    const bool atEnd = from >= e;
    if (atEnd)
        from = e - 1;
    const int r = PlaybackRecord(m_strCameraId, QDateTime::fromSecsSinceEpoch(from),
                                 QDateTime::fromSecsSinceEpoch(e));
    m_nRangeBegin = b;
    if (r == 0 && atEnd) {
        PauseAtEnd();
        m_pProgressBar->SetValue(1.0f);
    }
    // Only a session that really runs shows the pause button.
    emit SignalPlayPause(m_bPaused || !m_bPlaying);
    return r;
}

void QFaceDevRecordPlayer::OnRefreshPlayRate()
{
    if (!m_bPlaying || !m_pRenderService || m_bPaused)
        return;
    const int64_t position = m_pRenderService->GetPlayPosition(m_nPort);
    float p = float(position - m_nRangeBegin) / float(m_nRangeEnd - m_nRangeBegin);
    if (p < 0)
        p = 0;
    if (p < 1)
        m_bFinished = false;
    if (p >= 1) {
        if (m_bPlaying && !m_bFinished) {
            m_bPaused = true;
            m_pRenderService->Pause(m_nPort);
            emit SignalPlayPause(true);
        }
        m_bFinished = true;
    }
    m_pProgressBar->SetValue(p);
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
    if (!m_bPlaying || !ended.contains(m_nSession))
        return;
    static const QString noRecord = tr("No record now");
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(noRecord);
    StopPlay();
    emit SignalNoRecord();
}

void QFaceDevRecordPlayer::OnRenderControlNotify(bool bPause, int iPlayport)
{
    if (iPlayport != m_nPort || !m_bPlaying || !m_pPlaybackService)
        return;
    if (bPause)
        m_pPlaybackService->PausePlayback(m_nSession);
    else
        m_pPlaybackService->ResumePlayback(m_nSession, 1.0f);
}

void QFaceDevRecordPlayer::OnRenderDataOver(int port, int flag)
{
    if (flag != 1 || port != m_nPort || !m_bPlaying)
        return;
    // The recording ended before the range did: keep the last picture, paused, so that the
    // operator sees "play" and can seek back.
    PauseAtEnd();
}

void QFaceDevRecordPlayer::OnControlPressed()
{
    if (!m_bPlaying || !m_pRenderService || m_bFinished)
        return;
    m_bPaused = true;
    m_pRenderService->Pause(m_nPort);
    emit SignalPlayPause(true);
}

void QFaceDevRecordPlayer::OnControlDraged() {}

void QFaceDevRecordPlayer::OnControlReleased()
{
    if (m_bPlaying && m_pRenderService && !m_bFinished) {
        m_bPaused = false;
        m_pRenderService->Resume(m_nPort);
        emit SignalPlayPause(false);
    }
    Seek(m_pProgressBar->Value());
}

bool QFaceDevRecordPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pVideoSurface && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_bPlaying &&
        m_pRenderService)
        PlayPause(!m_bPaused);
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
    if (!m_bPaused) {
        m_bPaused = true;
        m_pRenderService->Pause(m_nPort);
        emit SignalPlayPause(true);
    }
    m_bFinished = true;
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
