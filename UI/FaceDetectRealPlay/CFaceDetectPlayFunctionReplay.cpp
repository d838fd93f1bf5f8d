// Instant replay of a live window: the live stream is replaced by a playback of the camera's
// recording, and resumed afterwards.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayResultCode.h"

#include "Plugin/Services/CFaceDetectCommon.h"

#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IPlaybackService.h>
#include <Pelm/IRealStreamService.h>
#include <Pelm/IRenderService.h>
#include <QuarnLogic/IDeviceManager.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimerEvent>

namespace Orlenta {
namespace {

uint32_t secondsOf(const int32_t* time6)
{
    const QDateTime when(QDate(time6[0], time6[1], time6[2]), QTime(time6[3], time6[4], time6[5]));
    return when.isValid() ? uint32_t(when.toSecsSinceEpoch()) : 0;
}

} // namespace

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
    if (const int bound = bindFreePort(info->playMode, info->window, session, &port);
        bound != PlayOk) {
        m_playback->ClosePlayback(session);
        return bound;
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
    if (info->renderPort > 0) {
        m_playback->ClosePlayback(info->session);
        m_render->FreePort(info->renderPort);
    }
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
    if (session < 0)
        return PlayStreamRefused;
    int port = 0;
    if (const int bound = bindFreePort(info->playMode, info->window, session, &port);
        bound != PlayOk) {
        m_stream->CloseStream(session);
        return bound;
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
            WndPlayInfo* info = entry.second.get();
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
