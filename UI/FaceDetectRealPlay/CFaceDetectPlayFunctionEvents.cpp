// The stream, talk and render events of the play engine: host threads copy their arguments into
// queued signals; the slots below run on the GUI thread.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/OverlayShape.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/PlayTexts.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"

#include "Common/LocalText.h"

#include <Halvik/HalvikIvsRuleMessage.h>
#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IRenderService.h>
#include <ztl/DPrintLog.h>

namespace Orlenta {

// The state pointer travels in the signal as a bare address, with no copy of what it points to;
// the stream slots further down leave that argument unused.
int CFaceDetectPlayFunction::OnGetStreamResult(int result, long session, void* state)
{
    emit sgnGetStreamResult(result, session, state);
    return 0;
}

int CFaceDetectPlayFunction::OnCloseStreamResult(int, long, void*)
{
    return 0;
}

int CFaceDetectPlayFunction::OnStreamRunState(int result, long session, void* state)
{
    emit sgnStreamRunState(result, session, state);
    return 0;
}

int CFaceDetectPlayFunction::OnReGetStreamResult(int result, long oldSession, long newSession,
                                                 void* state)
{
    emit sgnReGetStreamResult(result, oldSession, newSession, state);
    return 0;
}

int CFaceDetectPlayFunction::OnFirstStreamData(int result, long session, void* state)
{
    emit sgnFirstStreamOccur(result, session, state);
    return 0;
}

int CFaceDetectPlayFunction::OnStreamNotify(long session, void* state)
{
    emit sgnStreamNotify(session, state);
    return 0;
}

int CFaceDetectPlayFunction::OnStreamTimeOut(long session, void* state)
{
    emit sgnStreamTimeOut(session, state);
    return 0;
}

int CFaceDetectPlayFunction::OnOpenFailed(int code, long session)
{
    emit SignalOpenFailedNotify(code, session);
    return 0;
}

int CFaceDetectPlayFunction::OnStartTalkResult(int result, const char* cameraId, int session,
                                               long audioType, long bitsPerSample,
                                               long samplesPerSecond, int talkType, void* state)
{
    // The camera id is converted before the signal goes out, because the slot may run after this
    // call has returned and the host's character buffer need not last that long.
    emit sgnStartTalkResult(result, FromLocal8Bit(cameraId), session, audioType, bitsPerSample,
                            samplesPerSecond, talkType, state);
    return 0;
}

int CFaceDetectPlayFunction::OnStopTalkResult(int result, const char* cameraId, void* state)
{
    emit sgnStopTalkResult(result, FromLocal8Bit(cameraId), state);
    return 0;
}

int CFaceDetectPlayFunction::OnTalkNotify(int, const char*, void*)
{
    return 0;
}

int CFaceDetectPlayFunction::OnTalkTimeOut(int code, const char* cameraId, void* state)
{
    emit sgnTalkStreamTimeOut(code, FromLocal8Bit(cameraId), state);
    return 0;
}

int CFaceDetectPlayFunction::OnTalkData(int, const char*, void*)
{
    return 0;
}

// The user argument must be the engine itself, since it is cast without a check. A missing message
// or user gives -1; categories and codes that are not handled count as success and give 0.
int CFaceDetectPlayFunction::OnRenderMessage(const Pelm::RenderMessage* message, void* user)
{
    if (!message || !user)
        return -1;
    auto* engine = static_cast<CFaceDetectPlayFunction*>(user);
    if (message->category != Pelm::RenderMessageCategoryPort)
        return 0;
    switch (message->code) {
    case Pelm::RenderCodeFlowControl:
        // The flag is a number in the message, so every non-zero value is passed on as paused.
        emit engine->SignalRtspCtrl(message->port, message->control.paused != 0);
        break;
    case Pelm::RenderCodeDataOver:
        emit engine->SignalDataOver(message->port);
        break;
    case Pelm::RenderCodePictureSize:
        emit engine->SignalEncChanged(message->port, message->width, message->height);
        break;
    default:
        break;
    }
    return 0;
}

int CFaceDetectPlayFunction::OnDrawFrame(int port, void* user)
{
    if (!user)
        return -1;
    emit static_cast<CFaceDetectPlayFunction*>(user)->SignalFisheyeStreamOccur(port);
    return 0;
}

int CFaceDetectPlayFunction::fIvsGetRullCallBack(int, const Halvik::HalvikCBMessage* message,
                                                 void* user)
{
    if (!message || !user)
        return -1;
    // This test has to come before the cast below: the session and the rule data may be read only
    // once the header says that the message is a rule message.
    if (message->messageType != Halvik::HalvikIvsRuleMessage::kIvsRuleMessage)
        return 0;
    auto* engine = static_cast<CFaceDetectPlayFunction*>(user);
    const auto* rules = reinterpret_cast<const Halvik::HalvikIvsRuleMessage*>(message);
    if (!engine->m_ruleRequests.KeepOrDrop(engine->m_ruleRequests.MatchHandle(
            kRuleAnswers, rules->head.messageType, rules->session)))
        return 0;
    // Looked up and handed over under the table mutex: a close resets the record under it before
    // it detaches the overlay, so the rules never reach a port of another session.
    ztl::DMutexGuard lock(engine->m_tableMutex);
    // The pointer leads into the shared table and holds only while the mutex is held, which is why
    // SetRules is called inside the lock and not on a copy taken earlier.
    WndPlayInfo* info = engine->recordBySession(rules->session);
    if (!info) {
        ZTL_LOG(ztl::DLogNotice, "%s failed, GetPlayWndInfoBySessionid return error.",
                "CFaceDetectPlayFunction::fIvsGetRullCallBack");
        return 0;
    }
    // StreamRunState sets renderPort to 0 when it gives the port up, so a record can still be
    // found by its session while it has no port to draw rules on.
    if (engine->m_overlay && info->renderPort > 0)
        engine->m_overlay->SetRules(info->renderPort, rules->ruleData, rules->ruleLength);
    return 0;
}

// Acts on refusals only. A result of 0 changes nothing here, because the window is marked as
// playing later, when FirstStreamOccur sees data.
void CFaceDetectPlayFunction::GetStreamResult(int result, long session, void*)
{
    if (!m_dialog || result == 0)
        return;
    WndPlayInfo info;
    if (GetPlayWndInfoBySessionid(session, 0, false, &info) != 0)
        return;
    m_dialog->SetWndText(info.wndIndex, StreamOpenErrorText(result), 1);
    info.state = WndStateFailed;
    m_dialog->NotifyVideoState(info.cameraId, VideoNotifyOpenRefused);
    // The lookup filled a local copy, so the failed state reaches the table only through this
    // call.
    SetPlayWndInfo(info.wndIndex, &info);
}

// Takes the mutex twice for short steps and leaves it free in between, so the dialog is not called
// with the table locked.
void CFaceDetectPlayFunction::OnDealOpenFailedNotify(int code, long session)
{
    if (!m_dialog)
        return;
    WndPlayInfo copy;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = recordBySession(session);
        if (!info)
            return;
        info->openFailure = code;
        copy = *info;
    }
    // One entry is kept per window index, so a later failure in the same window replaces the
    // earlier one. The copy carries the failure code, but the state it had before it is set to
    // failed below.
    PendingOpenFailure[copy.wndIndex] = copy;
    m_dialog->SetWndText(copy.wndIndex, OpenFailedErrorText(code), 1);
    // The session is looked up again because its record may have been closed or reused while the
    // mutex was free; if it is gone, no other session is marked as failed.
    ztl::DMutexGuard lock(m_tableMutex);
    if (WndPlayInfo* info = recordBySession(session))
        info->state = WndStateFailed;
}

void CFaceDetectPlayFunction::FirstStreamOccur(int result, long session, void*)
{
    if (!m_dialog)
        return;
    WndPlayInfo info;
    if (GetPlayWndInfoBySessionid(session, 0, false, &info) != 0)
        return;
    // With an error the window is not set up for playing: zoom, state and notification stay as
    // they are and only the stream info is refreshed.
    if (result != 0) {
        ShowStreamInfo(&info, false);
        return;
    }
    // Removing first drops a registration left from an earlier stream, so the window is added once
    // and with the render port it has now.
    m_zoom->RemoveWindow(info.window);
    m_zoom->AddWindow(info.window, info.renderPort);
    info.state = WndStatePlaying;
    SetPlayWndInfoBySession(session, &info);
    m_dialog->NotifyVideoState(info.cameraId, VideoNotifyFirstData);
    m_dialog->SetWndText(info.wndIndex, QString(), 1);
    m_dialog->SetWndUpdatesEnabled(info.wndIndex, false);
    SetOverlayKind1Enable(info.wndIndex, false);
}

// Returns true only if the session still has a window and its text was set; StreamTimeOut relies
// on this to leave the table alone otherwise.
bool CFaceDetectPlayFunction::showPendingText(long session, const QString& otherwise)
{
    if (!m_dialog)
        return false;
    WndPlayInfo info;
    if (GetPlayWndInfoBySessionid(session, 0, false, &info) != 0)
        return false;
    m_dialog->SetWndText(info.wndIndex, pendingText(info.cameraId, info.streamType, otherwise), 1);
    return true;
}

void CFaceDetectPlayFunction::StreamNotify(long session, void*)
{
    showPendingText(session, RequestingText());
}

void CFaceDetectPlayFunction::StreamTimeOut(long session, void*)
{
    if (!showPendingText(session, QueryTimeoutText()))
        return;
    // The state is changed in the stored record itself and not through a copy, so fields that
    // another thread has updated since the text was set are kept.
    ztl::DMutexGuard lock(m_tableMutex);
    if (WndPlayInfo* stored = recordBySession(session))
        stored->state = WndStateRequesting;
}

// Takes a broken stream off its window: zoom, sound and recording marks are reset first, then the
// port is given up. The result code is not looked at, so any call for a known session does this.
void CFaceDetectPlayFunction::StreamRunState(int, long session, void*)
{
    if (!m_dialog || !m_render)
        return;
    WndPlayInfo info;
    if (GetPlayWndInfoBySessionid(session, 0, false, &info) != 0)
        return;
    m_zoom->RemoveWindow(info.window);
    info.audio0 = 0;
    info.localRecording = 0;
    m_dialog->SetToolBarBtnChecked(info.wndIndex, BtnAudio, false);
    m_dialog->SetToolBarBtnChecked(info.wndIndex, BtnLocalRecord, false);
    // The port number is saved because the record loses it on the next line, while the steps at
    // the end still need it.
    const int port = info.renderPort;
    info.renderPort = 0;
    // The table is updated before the port is stopped and freed. From then on the rule callback
    // finds renderPort 0 for this session and sends nothing to a port that is going away.
    SetPlayWndInfo(info.wndIndex, &info);
    m_dialog->SetWndText(info.wndIndex, VideoExceptionText(), 1);
    if (port > 0) {
        stopPort(port);
        m_render->FreePort(port);
        if (m_overlay)
            m_overlay->Detach(port);
    }
}

void CFaceDetectPlayFunction::ReGetStreamResult(int, long oldSession, long newSession, void*)
{
    if (!m_dialog || !m_render)
        return;
    WndPlayInfo info;
    // The lookup's answer decides whether the render is told: for an old session without a record,
    // the render keeps what it has.
    if (GetPlayWndInfoBySessionid(oldSession, newSession, true, &info) != 0)
        return;
    m_render->ReplaceSession(int(oldSession), int(newSession));
}

void CFaceDetectPlayFunction::OnEncChanged(int port, int width, int height)
{
    WndPlayInfo copy;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = recordByPort(port);
        if (!info)
            return;
        // Copying lets the signal, the render and the overlay be used after the mutex is released.
        copy = *info;
    }
    emit sgnPictureSize(copy.wndIndex, width, height);
    // For instant replay the sound is opened at this point, when the picture size is known; the
    // two channels have separate marks, so either can be opened without the other.
    if (copy.instantReplay && m_render) {
        if (copy.audio0)
            m_render->OpenSound(port, 0);
        if (copy.audio1)
            m_render->OpenSound(port, 1);
    }
    if (m_overlay && copy.subPictureMode == 1 && (copy.layoutA >= 0 || copy.subPictureKind != 0)) {
        // Replaces the port's regions with one shape whose single point lies outside the picture,
        // at (-1, -1), just as SetOverlayRegions does.
        OverlayShape clear;
        clear.style = 2;
        clear.points << QPoint(-1, -1);
        const std::vector<OverlayShape> shapes{clear};
        m_overlay->SetRegions(port, &shapes, 0);
    }
}

void CFaceDetectPlayFunction::OnDataOver(int iPort)
{
    // Stays -1 if no record uses the port any more, and then no signal is sent. Receivers get the
    // window index, not the port.
    int wnd = -1;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        if (WndPlayInfo* info = recordByPort(iPort))
            wnd = info->wndIndex;
    }
    if (wnd >= 0)
        emit sgnInstantReplayOver(wnd);
}

void CFaceDetectPlayFunction::OnMsg(QString) {}

} // namespace Orlenta
