#include "PreviewMainWnd/CFaceDetectRealPlayCtrl.h"

#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/VideoOpenManager.h"

#include <QKeyEvent>
#include <QTimer>

using namespace Orlenta;

namespace {

/// OpenVideo without a window to open into.
constexpr int kNoWindow = -7910;
/// The video is redrawn this long after the control moved.
constexpr int kMoveRefreshDelayMs = 100;

bool isWnd(int wnd)
{
    return wnd >= 0 && wnd < kMaxVideoWnd;
}

} // namespace

CFaceDetectRealPlayCtrl::CFaceDetectRealPlayCtrl(QWidget* parent)
    : QWidget(parent), m_dialog(new CFaceDetectVideoPlayDlg(this)),
      m_engine(new CFaceDetectPlayFunction(this)), m_moveRefreshTimer(new QTimer(this))
{
    m_engine->SetPlayDlg(m_dialog);
    CFaceDetectVideoPlayDlg* d = m_dialog;
    using Self = CFaceDetectRealPlayCtrl;
    connect(d, qOverload<int>(&CFaceDetectVideoPlayDlg::sgnRefreshVideo), this,
            qOverload<int>(&Self::OnRefreshVideo));
    connect(d, &CFaceDetectVideoPlayDlg::sgnShowInstantReplayControl, this,
            &Self::OnShowInstantReplayControl);
    connect(d, &CFaceDetectVideoPlayDlg::sgnSeekInstantReplay, this, &Self::OnSeekInstantReplay);
    connect(d, &CFaceDetectVideoPlayDlg::sgnResumeInstantReplay, this,
            &Self::OnResumeInstantReplay);
    connect(d, &CFaceDetectVideoPlayDlg::sgnPauseInstantReplay, this, &Self::OnPauseInstantReplay);
    connect(d, &CFaceDetectVideoPlayDlg::sgnCloseInstantReplay, this, &Self::OnCloseInstantReplay);
    connect(d, &CFaceDetectVideoPlayDlg::sgnCheckSelVideoWindow, this,
            &Self::OnCheckSelVideoWindow);
    connect(d, &CFaceDetectVideoPlayDlg::sgnExchangeVideoWindow, this, &Self::OnExchangeVideoWindow,
            Qt::QueuedConnection);
    connect(d, &CFaceDetectVideoPlayDlg::sgnEnterEvent, this, &Self::OnEnterEvent);
    connect(d, &CFaceDetectVideoPlayDlg::sgnLeaveEvent, this, &Self::OnLeaveEvent);
    connect(d, &CFaceDetectVideoPlayDlg::sgnOnMouseWheel, this, &Self::OnMouseWheel);
    connect(d, &CFaceDetectVideoPlayDlg::sgnKeyPressed, this, &Self::sgnKeyPressed);
    connect(d, &CFaceDetectVideoPlayDlg::sgnDevCfgMove, this, &Self::sgnDevCfgMove);
    connect(d, &CFaceDetectVideoPlayDlg::sgnDevCfgPress, this, &Self::sgnDevCfgPress);
    connect(d, &CFaceDetectVideoPlayDlg::sgnDevCfgRelease, this, &Self::sgnDevCfgRelease);
    CFaceDetectPlayFunction* e = m_engine;
    connect(e, &CFaceDetectPlayFunction::sgnInstantReplayOver, this, &Self::OnInstantReplayOver);
    connect(e, &CFaceDetectPlayFunction::sgnPictureSize, this, &Self::OnPictureSize);
    connect(e, &CFaceDetectPlayFunction::sgnOpenVideoNotify, this, &Self::sgnOpenVideoNotify);
    connect(e, &CFaceDetectPlayFunction::sgnCloseVideoNotify, this, &Self::sgnCloseVideoNotify);
    connect(e, &CFaceDetectPlayFunction::sgnFirstStreamOccur, this, &Self::onFirstStreamOccur,
            Qt::QueuedConnection);
    m_moveRefreshTimer->setSingleShot(true);
    m_moveRefreshTimer->setInterval(kMoveRefreshDelayMs);
    connect(m_moveRefreshTimer, &QTimer::timeout, this, qOverload<>(&Self::OnRefreshVideo));
    m_dialog->setGeometry(rect());
}

CFaceDetectRealPlayCtrl::~CFaceDetectRealPlayCtrl()
{
    m_engine->SetPlayDlg(nullptr);
    delete m_engine;
    delete m_dialog;
}

int CFaceDetectRealPlayCtrl::ParseCameraId(const std::string& cameraId, int64_t* deviceId,
                                           int* channel)
{
    int64_t device = -1;
    int number = -1;
    // The common parser keeps a readable device when the channel is not: this one reports neither.
    const bool ok = CFaceDetectCommon::ParseChannelId(cameraId.c_str(), &device, &number) == 0;
    if (deviceId)
        *deviceId = ok ? device : -1;
    if (channel)
        *channel = ok ? number : -1;
    return ok ? 0 : -1;
}

int CFaceDetectRealPlayCtrl::FocusStep(int focus, int count, FocusMove move)
{
    if (count <= 0 || focus < 0 || focus >= count)
        return focus;
    int row = 0;
    while ((row + 1) * (row + 1) <= count)
        ++row;
    const bool square = row * row == count;
    switch (move) {
    case FocusLeft:
    case FocusPrevious:
        return (focus + count - 1) % count;
    case FocusRight:
    case FocusNext:
        return (focus + 1) % count;
    case FocusUp:
        return square ? (focus + count - row) % count : focus;
    case FocusDown:
        return square ? (focus + row) % count : focus;
    }
    return focus;
}

void CFaceDetectRealPlayCtrl::MoveFocus(FocusMove move)
{
    m_dialog->SelectWnd(FocusStep(m_dialog->GetFocusWnd(), m_dialog->GetWndCount(), move));
}

QVector<int> CFaceDetectRealPlayCtrl::ToolBarBtnsFor(const WndPlayInfo& info, bool* refresh)
{
    static const QVector<int> kLive = {BtnLocalRecord, BtnCaptchPicture, BtnAudio, BtnPtzSoundTalk,
                                       BtnCloseVideo};
    *refresh = false;
    if (info.state == WndStateIdle)
        return {};
    int64_t device = -1;
    int channel = -1;
    const bool parsed = ParseCameraId(info.cameraId, &device, &channel) == 0;
    if ((!parsed || device < 0 || channel < 0) && info.state != 4)
        return kLive;
    *refresh = true;
    if (info.streamType != StreamMultiPlay)
        return kLive;
    if (info.state == 4)
        return {BtnReturn, BtnCloseVideo};
    return {BtnZoomIn, BtnCloseVideo};
}

int CFaceDetectRealPlayCtrl::OpenVideo(int playMode, const char* cameraId, int streamType, int wnd,
                                       bool advanceFocus, bool openFlag, bool requestRule,
                                       int extraA, int extraB)
{
    WId handle = 0;
    if (wnd == -1) {
        if (m_dialog->GetFocusWndHandle(&wnd, &handle) != 0)
            return kNoWindow;
    } else {
        handle = m_dialog->GetWndHandle(wnd);
    }
    if (!handle)
        return kNoWindow;
    const int result = m_engine->OpenVideo(playMode, cameraId, streamType, wnd, handle, openFlag,
                                           requestRule, extraA, extraB);
    if (result != 0)
        m_dialog->SetWndText(wnd, tr("Video open failed!"), 1);
    if (advanceFocus) {
        int next = -1;
        if (m_engine->GetNextFreeWnd(wnd + 1, &next) == 0 && next >= 0)
            m_dialog->SelectWnd(next);
    }
    m_engine->RefreshVideo();
    return result;
}

int CFaceDetectRealPlayCtrl::CloseVideo(int wnd, bool hideToolBar)
{
    const int result = m_engine->CloseVideo(wnd, true);
    if (hideToolBar)
        m_dialog->ShowToolBar(false, wnd);
    return result;
}

int CFaceDetectRealPlayCtrl::CloseAllVideo()
{
    return m_engine->CloseAllVideo();
}

int CFaceDetectRealPlayCtrl::CloseVideoByDevID(const char* deviceId, int reason)
{
    return m_engine->CloseVideoByDevID(deviceId, reason);
}

int CFaceDetectRealPlayCtrl::ReopenVideoByDevID(const char* deviceId)
{
    return m_engine->ReopenVideoByDevID(deviceId);
}

int CFaceDetectRealPlayCtrl::SwitchStreamType(int wnd, int streamType, bool openFlag)
{
    if (m_engine->SwitchStreamType(wnd, streamType, openFlag) != 0)
        return -1;
    OpenVideoInfo entry;
    if (m_openTable && m_openTable->GetOpenVideoInfo(wnd, entry) && !entry.cameraId.empty())
        m_openTable->AddOpenVideoInfo(wnd, entry.cameraId, streamType);
    return 0;
}

bool CFaceDetectRealPlayCtrl::IsAnyVideoOpen()
{
    return m_engine->IsAnyVideoOpen();
}

int CFaceDetectRealPlayCtrl::GetFocusWnd(int* wnd, WId* handle)
{
    return m_dialog->GetFocusWndHandle(wnd, handle);
}

int CFaceDetectRealPlayCtrl::GetFocusWndPlayInfo(WndPlayInfo* info)
{
    int wnd = -1;
    if (m_dialog->GetFocusWndHandle(&wnd, nullptr) != 0)
        return -1;
    return m_engine->GetPlayWndInfo(wnd, info);
}

int CFaceDetectRealPlayCtrl::GetPlayWndInfo(int wnd, WndPlayInfo* info)
{
    return m_engine->GetPlayWndInfo(wnd, info);
}

int CFaceDetectRealPlayCtrl::SetPlayWndInfo(int wnd, const WndPlayInfo* info)
{
    return m_engine->SetPlayWndInfo(wnd, info);
}

int CFaceDetectRealPlayCtrl::GetWndCount()
{
    return m_dialog->GetWndCount();
}

int CFaceDetectRealPlayCtrl::OpenAudio(int wnd, int open, int track, bool force)
{
    return m_engine->OpenAudio(wnd, open, true, track, force);
}

void CFaceDetectRealPlayCtrl::StartStopAudioTalk(int wnd, bool start, bool showErrors, int kind)
{
    WndPlayInfo info;
    if (!isWnd(wnd) || m_engine->GetPlayWndInfo(wnd, &info) != 0)
        return;
    const int result = m_engine->StartStopAudioTalk(wnd, start, kind);
    if (showErrors)
        m_engine->ShowTalkError(start, result);
}

int CFaceDetectRealPlayCtrl::SetWndCount(int count)
{
    return m_dialog->SetWndCount(count);
}

int CFaceDetectRealPlayCtrl::SetSplitInfo(const SplitEntry* layout)
{
    return m_dialog->SetSplitInfo(layout);
}

void CFaceDetectRealPlayCtrl::SetWndScale(int wnd, int mode, int width, int height)
{
    m_dialog->SetWndScale(wnd, mode, width, height);
    m_engine->SetWndScaleMode(wnd, mode);
}

void CFaceDetectRealPlayCtrl::SetWndLayoutMode(int wnd, int mode)
{
    m_dialog->SetWndLayoutMode(wnd, mode);
}

void CFaceDetectRealPlayCtrl::UpdateRecordState(int wnd, int state)
{
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(wnd, &info) != 0)
        return;
    const bool on = state & 1;
    const bool zoom = state & (1 << 16);
    (zoom ? info.electronicZoom : info.localRecording) = on ? 1 : 0;
    m_dialog->SetBtnChecked(zoom ? BtnZoomIn : BtnLocalRecord, on);
    if (m_engine->SetPlayWndInfo(wnd, &info) == 0)
        m_dialog->SetBtnChecked(BtnLocalRecord, state == 1);
}

void CFaceDetectRealPlayCtrl::SetDeviceManager(QuarnLogic::IDeviceManager* devices,
                                               QAbstractItemModel*,
                                               DeviceFuncLogical::IDeviceFunctionManager*)
{
    m_engine->SetDeviceManager(devices);
}

int CFaceDetectRealPlayCtrl::SetHalvikModule(Halvik::IHalvikSdk* sdk)
{
    return sdk ? m_engine->SetHalvikModule(sdk) : -1;
}

int CFaceDetectRealPlayCtrl::SetRealStreamClient(Pelm::IRealStreamService* client)
{
    return client ? m_engine->SetRealStreamClient(client) : -1;
}

int CFaceDetectRealPlayCtrl::SetRender(Pelm::IRenderService* render)
{
    return render ? m_engine->SetRender(render) : -1;
}

int CFaceDetectRealPlayCtrl::SetTalkClient(Pelm::ITalkStreamService* client)
{
    return client ? m_engine->SetTalkClient(client) : -1;
}

int CFaceDetectRealPlayCtrl::SetOverlayModule(Pelm::IIvsOverlayService* overlay)
{
    return overlay ? m_engine->SetOverlayModule(overlay) : -1;
}

int CFaceDetectRealPlayCtrl::AddPlayCtrlListener(IPlayCtrlListener* listener)
{
    return m_dialog->AddListener(listener);
}

int CFaceDetectRealPlayCtrl::RemovePlayCtrlListener(IPlayCtrlListener* listener)
{
    return m_dialog->RemoveListener(listener);
}

int CFaceDetectRealPlayCtrl::DetachComponent()
{
    m_engine->DetachComponent();
    return 0;
}

void CFaceDetectRealPlayCtrl::OnEnterEvent(int wnd)
{
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(wnd, &info) != 0 || info.state == WndStateIdle)
        return;
    bool refresh = false;
    const QVector<int> buttons = ToolBarBtnsFor(info, &refresh);
    m_dialog->SetToolBarBtns(buttons.constData(), buttons.size());
    if (!refresh)
        m_engine->ShowStreamInfo(&info, false);
    m_dialog->ShowToolBar(true, wnd);
    if (refresh)
        OnCheckSelVideoWindow(wnd, 0);
}

void CFaceDetectRealPlayCtrl::OnLeaveEvent(int wnd)
{
    m_dialog->ShowToolBar(false, wnd);
}

void CFaceDetectRealPlayCtrl::OnCheckSelVideoWindow(long wparam, long)
{
    const int wnd = int(wparam);
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(wnd, &info) != 0 || info.state == WndStateIdle)
        return;
    if (info.state == WndStatePlaying) {
        WndPlayInfo current;
        m_engine->GetPlayWndInfo(wnd, &current);
        m_dialog->EnableToolBarBtn(BtnLocalRecord, !current.instantReplay);
        if (m_showStreamRate)
            m_engine->ShowStreamRate(&current, true);
        else
            m_engine->ShowStreamInfo(&current, true);
        if (m_engine->IsTalkOpening() && (current.audio0 || current.audio1)) {
            (current.audio0 ? current.audio0 : current.audio1) = 0;
            m_engine->SetPlayWndInfo(wnd, &current);
        }
    } else if (info.state == 4) {
        m_dialog->EnableToolBarBtn(BtnReturn, m_engine->IsReturnBtnEnabled(wnd));
        m_engine->ShowStreamInfo(&info, true);
    } else {
        m_engine->ShowStreamInfo(&info, false);
    }
    m_dialog->SetBtnChecked(BtnAudio, info.audio0 != 0);
    m_dialog->SetBtnChecked(BtnLocalRecord, info.localRecording != 0);
    m_dialog->SetBtnChecked(BtnPtzSoundTalk, info.talk1 != 0);
    m_dialog->SetBtnChecked(BtnShout, info.talk1 != 0);
    m_dialog->SetBtnChecked(BtnInstantReplay, info.instantReplay != 0);
    if (info.layoutA != -1 || info.subPictureKind != 0) {
        m_dialog->EnableToolBarBtn(BtnZoomIn, false);
    } else {
        m_dialog->SetBtnChecked(BtnZoomIn, info.electronicZoom != 0);
    }
    m_dialog->SetBtnChecked(BtnSubPicture, info.subPictureMode != 0);
    m_dialog->SetBtnChecked(BtnSubPicture2, info.subPicture2 != 0);
}

void CFaceDetectRealPlayCtrl::OnExchangeVideoWindow(long wparam, long lparam)
{
    if (m_engine->ExchangeVideoWindow(int(wparam), int(lparam)) != 0)
        return;
    if (m_openTable)
        m_openTable->SwapOpenVideoInfo(int(wparam), int(lparam));
    emit sgnWindowsExchanged(int(wparam), int(lparam));
}

void CFaceDetectRealPlayCtrl::onFirstStreamOccur(int, long sessionid, void*)
{
    SplitEntry layout;
    m_dialog->GetSplitInfo(&layout);
    for (int wnd = 0; wnd < layout.count && wnd < kMaxVideoWnd; ++wnd) {
        WndPlayInfo info;
        if (m_engine->GetPlayWndInfo(wnd, &info) == 0 && info.HoldsStream() &&
            info.session == sessionid) {
            OnCheckSelVideoWindow(wnd, 0);
            return;
        }
    }
}

void CFaceDetectRealPlayCtrl::OnPictureSize(int nWndId, int nWidth, int nHeight)
{
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(nWndId, &info) == 0 && info.state == WndStatePlaying &&
        m_dialog->GetWndScaleMode(nWndId) == 0)
        m_dialog->SetWndScale(nWndId, 0, nWidth, nHeight);
}

void CFaceDetectRealPlayCtrl::OnMouseWheel(int nWndNum, int nDelta)
{
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(nWndNum, &info) == 0 && info.electronicZoom)
        m_engine->OnMouseWheelZoom(nWndNum, nDelta, 1, true);
}

void CFaceDetectRealPlayCtrl::OnRefreshVideo(int)
{
    m_engine->RefreshVideo();
}

void CFaceDetectRealPlayCtrl::OnRefreshVideo()
{
    m_engine->RefreshVideo();
}

void CFaceDetectRealPlayCtrl::OnShowInstantReplayControl(int nWndId, bool bShow)
{
    WndPlayInfo info;
    if (!bShow || m_engine->GetPlayWndInfo(nWndId, &info) != 0 || !info.instantReplay)
        return;
    m_dialog->SetInstantReplayEndTime(nWndId, info.replayRequestedEnd);
    m_dialog->SetInstantReplayRecords(nWndId, info.replaySpans);
    m_dialog->ShowInstantReplayBar(nWndId, true);
}

void CFaceDetectRealPlayCtrl::OnSeekInstantReplay(int nWndId, uint64_t tBegin, uint64_t tEnd)
{
    m_engine->CloseInstantReplay(nWndId, false);
    m_engine->StartInstantReplay(nWndId, uint32_t(tBegin), uint32_t(tEnd));
}

void CFaceDetectRealPlayCtrl::OnResumeInstantReplay(int nWndId)
{
    m_engine->ResumeInstantReplay(nWndId);
}

void CFaceDetectRealPlayCtrl::OnPauseInstantReplay(int nWndId)
{
    m_engine->PauseInstantReplay(nWndId);
}

void CFaceDetectRealPlayCtrl::OnCloseInstantReplay(int nWndId)
{
    m_dialog->ShowInstantReplayBar(nWndId, false);
    m_engine->CloseInstantReplay(nWndId, true);
    m_engine->ResumeLiveVideo(nWndId);
}

void CFaceDetectRealPlayCtrl::OnInstantReplayOver(int nWndId)
{
    WndPlayInfo info;
    if (m_engine->GetPlayWndInfo(nWndId, &info) == 0)
        OnCloseInstantReplay(nWndId);
}

void CFaceDetectRealPlayCtrl::keyPressEvent(QKeyEvent* event)
{
    emit sgnKeyPressed(event);
}

void CFaceDetectRealPlayCtrl::resizeEvent(QResizeEvent*)
{
    m_dialog->setGeometry(0, 0, width(), height());
}

void CFaceDetectRealPlayCtrl::moveEvent(QMoveEvent*)
{
    m_moveRefreshTimer->start();
}
