// Sound, voice talk, electronic zoom and overlay switches of the play engine.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"

#include "Common/LocalText.h"

#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IRenderService.h>
#include <Pelm/ITalkStreamService.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QCoreApplication>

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
                talking = entry.second.get();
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
            stopTalk(entry.second.get());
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

} // namespace Orlenta
