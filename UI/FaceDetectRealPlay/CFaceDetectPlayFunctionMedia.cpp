// Sound, voice talk, electronic zoom, overlay switches and instant replay of the play engine.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"

#include "Common/LocalText.h"

#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IPlaybackService.h>
#include <Pelm/IRealStreamService.h>
#include <Pelm/IRenderService.h>
#include <Pelm/ITalkStreamService.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ZtGUI/ZtMessageNotify.h>

#include "Common/CFaceDetectCommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimerEvent>

namespace Orlenta {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CFaceDetectPlayFunction", text);
}

void notify(const char* text)
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(tr(text));
}

const char* kTalkRefused = "Sound talk error,open failed,can not open local to device voice.";

uint32_t secondsOf(const int32_t* time6)
{
    const QDateTime when(QDate(time6[0], time6[1], time6[2]), QTime(time6[3], time6[4], time6[5]));
    return when.isValid() ? uint32_t(when.toSecsSinceEpoch()) : 0;
}

} // namespace

int CFaceDetectPlayFunction::OpenAudio(int wnd, int open, bool updateFlag, int audioIndex,
                                       bool force)
{
    if (!m_render || !m_dialog || !m_talk)
        return -1;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info || info->state != WndStatePlaying)
        return -1;
    if (IsTalkOpening()) {
        if (open == 1) {
            info->audio0 = 0;
            info->audio1 = 0;
            notify("Open audio failed, talk is opening!");
        }
        return -1;
    }
    const int result = open == 1 ? m_render->OpenSound(info->renderPort, audioIndex)
                                 : m_render->CloseSound(info->renderPort, audioIndex);
    if (!(updateFlag && result == 0) && !force) {
        if (open == 1 && result != 0)
            notify("Open audio failed.");
        return result;
    }
    if (audioIndex == 0) {
        info->audio0 = open;
        if (open != 0)
            m_dialog->SetToolBarBtnChecked(wnd, BtnAudio, true);
    }
    return result;
}

void CFaceDetectPlayFunction::OnScreenFocusChange(int oldWnd, int newWnd)
{
    if (!m_render || !m_dialog)
        return;
    WndPlayInfo before;
    if (GetPlayWndInfo(oldWnd, &before) == 0 && m_talk && before.state == WndStatePlaying &&
        !IsTalkOpening()) {
        if (before.audio0)
            m_render->CloseSound(before.renderPort, 0);
        if (before.audio1)
            m_render->CloseSound(before.renderPort, 1);
    }
    WndPlayInfo after;
    if (GetPlayWndInfo(newWnd, &after) != 0 || after.state != WndStatePlaying)
        return;
    if (after.audio0)
        OpenAudio(newWnd, 1, false, 0, false);
    if (after.audio1)
        OpenAudio(newWnd, 1, false, 1, false);
}

bool CFaceDetectPlayFunction::IsTalkOpening()
{
    if (!m_talk)
        return false;
    const int state = m_talk->GetTalkState();
    return state == 1 || state == 2;
}

void CFaceDetectPlayFunction::stopTalk(WndPlayInfo* info)
{
    if (info->talkPort < 1)
        return;
    // The port is forgotten at once: a later stop or a late result never frees it again.
    const int port = info->talkPort;
    info->talkPort = -1;
    m_render->StopTalkAudio(port);
    m_render->FreePort(port);
    m_talk->StopTalk(info->cameraId.c_str(), 2);
}

int CFaceDetectPlayFunction::StartStopAudioTalk(int wnd, bool start, int kind)
{
    if (!m_talk || !m_render)
        return -1;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return -1;
    if ((kind == 1 && info->talk1) || (kind == 0 && info->talk2)) {
        notify(kTalkRefused);
        return -1;
    }
    if (!start) {
        stopTalk(info);
        return 0;
    }
    if (info->talkPort >= 1)
        return 0;
    int count = 0;
    if (m_render->GetTalkCount(&count) != 0)
        return -3;
    if (count > 0) {
        notify("Sound talk error,audio talk has open.");
        return 0;
    }
    const int session =
        m_talk->StartTalk(info->cameraId.c_str(), kind + 1, m_renderId, m_render, 0);
    if (session == Pelm::ITalkStreamService::kTalkBusy)
        return -2;
    if (session < 1)
        return -1;
    int port = 0;
    if (m_render->GetTalkPort(1, &port) != 0 || port < 1) {
        m_talk->StopTalk(info->cameraId.c_str(), 1);
        return -3;
    }
    if (m_render->BindSession(port, session) != 0) {
        m_talk->StopTalk(info->cameraId.c_str(), 1);
        m_render->FreePort(port);
        return -4;
    }
    info->talkPort = port;
    return 0;
}

void CFaceDetectPlayFunction::ShowTalkError(bool start, int result)
{
    if (result == 0)
        return;
    if (result == -1)
        notify("Sound talk error,param error.");
    if (!start) {
        if (result < 0)
            notify("Sound talk error,Stop failed.");
        return;
    }
    if (result == -2)
        notify("Sound talk error,talking now.");
    else if (result == -3)
        notify("Sound talk error,get render port error.");
    else if (result == -4)
        notify("Sound talk error,band stream and render error.");
}

int CFaceDetectPlayFunction::OnStartTalkResultNotify(int result, QString camid, int,
                                                     long nAudioType, long nBitsPerSam,
                                                     long nSamPerSec, int iTalkType, void*)
{
    if (!m_talk || !m_render)
        return -1;
    const std::string camera = ToLocal8Bit(camid).toStdString();
    int wnd = -1;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* talking = nullptr;
        for (auto& entry : m_wndTable) {
            if (entry.second->cameraId == camera && entry.second->talkPort >= 1) {
                talking = entry.second;
                break;
            }
        }
        if (!talking)
            return -1;
        wnd = talking->wndIndex;
        if (result == 0) {
            m_render->SetTalkDataCallback(talking->talkPort, m_talk->GetDataCallback(),
                                          m_talk->GetDataCallbackUser());
            m_render->SetTalkAudioFormat(talking->talkPort, int(nAudioType), int(nBitsPerSam),
                                         int(nSamPerSec));
            (iTalkType == 2 ? talking->talk2 : talking->talk1) = 1;
        } else {
            stopTalk(talking);
            (iTalkType == 2 ? talking->talk2 : talking->talk1) = 0;
            notify(kTalkRefused);
            return 0;
        }
    }
    if (m_dialog)
        m_dialog->RefreshToolBar(wnd);
    return 0;
}

int CFaceDetectPlayFunction::OnStopTalkResultNotify(int result, QString camid, void*)
{
    if (!m_talk)
        return -1;
    m_talk->GetTalkState();
    const std::string camera = ToLocal8Bit(camid).toStdString();
    int wnd = -1;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        // The port was forgotten when the stop was sent: the talking window is the one whose
        // flags still say so.
        for (auto& entry : m_wndTable) {
            if (entry.second->cameraId == camera && entry.second->IsTalking()) {
                wnd = entry.first;
                break;
            }
        }
        if (wnd < 0)
            return -1;
        if (result == 0) {
            WndPlayInfo* info = record(wnd);
            info->talkPort = -1;
            info->talk1 = 0;
            info->talk2 = 0;
        }
    }
    if (result == 0 && m_dialog)
        m_dialog->RefreshToolBar(wnd);
    return 0;
}

int CFaceDetectPlayFunction::OnTalkStreamTimeOutNotify(int, QString camid, void*)
{
    if (!m_talk || !m_render)
        return -1;
    const std::string camera = ToLocal8Bit(camid).toStdString();
    ztl::DMutexGuard lock(m_tableMutex);
    for (auto& entry : m_wndTable) {
        if (entry.second->cameraId == camera && entry.second->talkPort >= 1) {
            stopTalk(entry.second);
            return 0;
        }
    }
    return -1;
}

WndPlayInfo* CFaceDetectPlayFunction::focusedRecord(int wnd) const
{
    if (!m_render || !m_dialog)
        return nullptr;
    WndPlayInfo* info = record(wnd);
    if (!info || info->window == 0 || m_dialog->GetFocusWndHandle() != info->window)
        return nullptr;
    return info;
}

int CFaceDetectPlayFunction::OnMouseWheelZoom(int wnd, int delta, int region, bool apply)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = focusedRecord(wnd);
    return info ? m_zoom->WheelZoom(info->window, wnd, delta >= 1, region, apply) : -1;
}

int CFaceDetectPlayFunction::PanZoom(int wnd, int x1, int y1, int x2, int y2)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = focusedRecord(wnd);
    return info ? m_zoom->Pan(info->window, x1, y1, x2, y2) : -1;
}

int CFaceDetectPlayFunction::RangeZoom(int wnd, int x1, int y1, int x2, int y2)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = focusedRecord(wnd);
    return info ? m_zoom->RangeZoom(info->window, x1, y1, x2, y2, true) : -1;
}

int CFaceDetectPlayFunction::ResetElectronicZoom(int wnd, bool enable)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info || info->state != WndStatePlaying)
        return -1;
    if (enable) {
        m_zoom->ResetWindow(info->window, true);
        info->subPictureMode = 1;
    } else {
        info->subPictureMode = 0;
    }
    info->scaleMode = 0;
    if (m_overlay)
        m_overlay->SetRegionsVisible(info->renderPort, 0);
    return 0;
}

bool CFaceDetectPlayFunction::GetZoomRegion(int wnd, QRect* rect, QSize* pictureSize, int region)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = focusedRecord(wnd);
    return info && m_zoom->GetRegionRect(info->window, region, rect, pictureSize);
}

void CFaceDetectPlayFunction::setKind(int wnd, int kind, bool enable)
{
    WndPlayInfo* info = record(wnd);
    uint8_t& flag = kind == 1   ? info->overlayKind1
                    : kind == 2 ? info->overlayKind2
                                : info->overlayKind3;
    flag = enable ? 1 : 0;
    m_overlay->EnableKind(info->renderPort, kind, enable);
}

int CFaceDetectPlayFunction::SetOverlayKind1Enable(int wnd, bool enable)
{
    ztl::DMutexGuard lock(m_tableMutex);
    if (!m_overlay || !record(wnd))
        return -1;
    setKind(wnd, 1, enable);
    return 0;
}

int CFaceDetectPlayFunction::SetOverlayKind2Enable(int wnd, bool enable)
{
    ztl::DMutexGuard lock(m_tableMutex);
    if (!m_overlay || !record(wnd))
        return -1;
    setKind(wnd, 2, enable);
    return 0;
}

int CFaceDetectPlayFunction::SetOverlayKind3Enable(int wnd, bool enable)
{
    ztl::DMutexGuard lock(m_tableMutex);
    if (!m_overlay || !record(wnd))
        return -1;
    setKind(wnd, 3, enable);
    return 0;
}

int CFaceDetectPlayFunction::StartInstantReplay(int wnd, uint32_t begin, uint32_t end)
{
    if (!m_playback || !m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    const std::string& camera = info->cameraId;
    const std::string request = camera + "#" + camera.substr(0, camera.find('$')) + "#" +
                                camera.substr(camera.rfind('$') + 1);
    const int session = m_playback->OpenPlaybackByTime(
        request, begin, end, m_render->GetPlaybackRenderId(), m_render, nullptr,
        info->streamType == StreamMain ? 1 : 2, nullptr, 0, 0);
    if (session < 0)
        return PlayStreamRefused;
    int port = 0;
    if (m_render->GetFreePort(info->playMode, info->window, &port) != 0 || port <= 0) {
        m_playback->ClosePlayback(session);
        return PlayNoPort;
    }
    if (m_render->BindSession(port, session) != 0) {
        m_playback->ClosePlayback(session);
        m_render->FreePort(port);
        return PlayBindFailed;
    }
    m_zoom->RemoveWindow(info->window);
    m_zoom->AddWindow(info->window, port);
    info->session = session;
    info->renderPort = port;
    info->instantReplay = 1;
    info->replayPosition = begin;
    info->replayRequestedEnd = end;
    return PlayOk;
}

int CFaceDetectPlayFunction::CloseInstantReplay(int wnd, bool clearAudioFlags)
{
    if (!m_zoom || !m_playback || !m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    if (info->renderPort >= 1) {
        if (info->audio0)
            m_render->CloseSound(info->renderPort, 0);
        if (info->audio1)
            m_render->CloseSound(info->renderPort, 1);
        if (clearAudioFlags)
            info->audio0 = info->audio1 = 0;
    }
    m_zoom->ResetWindow(info->window, true);
    m_zoom->RemoveWindow(info->window);
    if (info->session > 0)
        m_playback->ClosePlayback(info->session);
    if (info->renderPort > 0)
        m_render->FreePort(info->renderPort);
    info->session = 0;
    info->renderPort = 0;
    info->instantReplay = 0;
    return PlayOk;
}

int CFaceDetectPlayFunction::CloseLiveForReplay(int wnd)
{
    if (!m_zoom || !m_stream || !m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    if (info->renderPort < 1)
        return PlayOk;
    if (info->audio0) {
        m_render->CloseSound(info->renderPort, 0);
        info->audio0 = 0;
    }
    if (info->audio1) {
        m_render->CloseSound(info->renderPort, 1);
        info->audio1 = 0;
    }
    if (m_overlay)
        m_overlay->Detach(info->renderPort);
    m_zoom->ResetWindow(info->window, true);
    m_zoom->RemoveWindow(info->window);
    if (info->session > 0)
        m_stream->CloseStream(info->session);
    stopPort(info->renderPort);
    m_render->FreePort(info->renderPort);
    info->session = 0;
    info->renderPort = 0;
    return PlayOk;
}

int CFaceDetectPlayFunction::ResumeLiveVideo(int wnd)
{
    if (!m_stream || !m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    int64_t deviceId = -1;
    int channel = -1;
    if (CFaceDetectCommon::ParseChannelId(info->cameraId.c_str(), &deviceId, &channel) != 0)
        return PlayNoWindow;
    info->state = WndStateRequesting;
    const int session = m_stream->OpenStream(info->cameraId.c_str(), info->streamType, m_renderId,
                                             m_render, this, -1, -1);
    if (session <= 0)
        return PlayStreamRefused;
    int port = 0;
    if (m_render->GetFreePort(info->playMode, info->window, &port) != 0 || port <= 0) {
        m_stream->CloseStream(session);
        return PlayNoPort;
    }
    if (m_render->BindSession(port, session) != 0) {
        m_stream->CloseStream(session);
        m_render->FreePort(port);
        return PlayBindFailed;
    }
    info->session = session;
    info->renderPort = port;
    info->instantReplay = 0;
    const int type = m_devices ? m_devices->GetDeviceType(deviceId) : 0;
    if ((type == 1 || type == 2 || type == 3 || type == 14) && m_overlay) {
        emit sgnOpenVideoNotify(wnd, info->cameraId, type);
        m_overlay->Attach(port, info->window, m_render->GetPortHandle(port), 0);
        m_overlay->SetRegionsVisible(port, 0);
        m_render->SetOverlaySink(port, m_overlay->GetSink(), m_overlay);
        m_render->PrepareOverlay(port);
        m_render->SetOverlayDrawer(port, m_overlay->GetDrawer(),
                                   m_overlay->GetPortDrawContext(port));
        m_render->SetDrawCallback(port, &CFaceDetectPlayFunction::OnDrawFrame, this);
    }
    return PlayOk;
}

void CFaceDetectPlayFunction::PauseInstantReplay(int wnd)
{
    ztl::DMutexGuard lock(m_tableMutex);
    if (WndPlayInfo* info = record(wnd); info && m_render)
        m_render->Pause(info->renderPort);
}

void CFaceDetectPlayFunction::ResumeInstantReplay(int wnd)
{
    ztl::DMutexGuard lock(m_tableMutex);
    if (WndPlayInfo* info = record(wnd); info && m_render)
        m_render->Resume(info->renderPort);
}

int64_t CFaceDetectPlayFunction::GetInstantReplayTime(int wnd)
{
    if (!m_render)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return PlayNoWindow;
    int32_t time6[6] = {0};
    if (info->state != WndStatePlaying || m_render->GetPlayTime(info->renderPort, time6) <= 100)
        return -1;
    return secondsOf(time6);
}

void CFaceDetectPlayFunction::PrepareRecordQuery(int wnd, uint32_t begin, uint32_t end)
{
    if (!m_queryClient)
        return;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!info)
        return;
    info->replayPosition = begin;
    info->replayRequestedEnd = end;
    info->replaySpans.clear();
    m_queryWnd = wnd;
}

int CFaceDetectPlayFunction::OnQueryState(int, void*)
{
    return 0;
}

int CFaceDetectPlayFunction::OnQueryRecords(const Pelm::RecordFileInfo* records, int count, void*)
{
    if (!records)
        return 0;
    int wnd = -1;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = record(m_queryWnd);
        if (!info)
            return 0;
        wnd = m_queryWnd;
        for (int i = 0; i < count; ++i) {
            const uint32_t begin = secondsOf(records[i].begin);
            const uint32_t end = secondsOf(records[i].end);
            if (end > info->replayPosition) {
                info->replaySpans.push_back({std::max(begin, info->replayPosition), end});
                info->replayRecordsEnd = end;
            }
        }
    }
    if (count <= 0) {
        emit sgnMsg(QStringLiteral("%1%2%3").arg(
            QCoreApplication::translate("QObject", "Window"), QString::number(wnd + 1),
            QCoreApplication::translate("QObject", " has no record!")));
        return -1;
    }
    emit sgnQueryInfoNotify(wnd);
    return 0;
}

void CFaceDetectPlayFunction::OnQueryInfoNotify(int nWndId)
{
    if (!m_dialog)
        return;
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(nWndId);
    if (!info)
        return;
    m_dialog->ShowInstantReplayBar(nWndId, true);
    CloseLiveForReplay(nWndId);
    StartInstantReplay(nWndId, info->replayPosition, info->replayRequestedEnd);
    m_dialog->SetInstantReplayEndTime(nWndId, info->replayRequestedEnd);
    m_dialog->SetInstantReplayRecords(nWndId, info->replaySpans);
}

void CFaceDetectPlayFunction::OnRtspCtrl(int iPort, bool bPause)
{
    int session = 0;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = recordByPort(iPort);
        if (!info || !info->instantReplay)
            return;
        session = info->session;
    }
    if (!m_playback)
        return;
    if (bPause)
        m_playback->PausePlayback(session);
    else
        m_playback->ResumePlayback(session, 1.0f);
}

void CFaceDetectPlayFunction::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    if (!m_render)
        return;
    std::vector<int> over;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        for (auto& entry : m_wndTable) {
            WndPlayInfo* info = entry.second;
            if (!info->instantReplay)
                continue;
            int32_t time6[6] = {0};
            if (m_render->GetPlayTime(info->renderPort, time6) > 100) {
                const uint32_t now = secondsOf(time6);
                if (now <= info->replayRecordsEnd)
                    info->replayPosition = now;
                else
                    over.push_back(entry.first);
            }
            if (m_dialog)
                m_dialog->SetInstantReplayPos(entry.first, info->replayPosition);
        }
    }
    for (int wnd : over)
        emit sgnInstantReplayOver(wnd);
}

} // namespace Orlenta
