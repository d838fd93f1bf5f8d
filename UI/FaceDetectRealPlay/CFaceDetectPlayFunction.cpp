#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayDialogSignals.h"
#include "FaceDetectRealPlay/PlayResultCode.h"
#include "FaceDetectRealPlay/PlayTexts.h"

#include "Common/SkinPicture.h"
#include "Plugin/Services/CFaceDetectCommon.h"

#include <Halvik/HalvikIvsRuleMessage.h>
#include <Halvik/IHalvikIntelligent.h>
#include <Halvik/IHalvikSdk.h>
#include <Pelm/IIvsOverlayService.h>
#include <Pelm/IPlaybackService.h>
#include <Pelm/IRealStreamService.h>
#include <Pelm/IRenderService.h>
#include <Pelm/ITalkStreamService.h>
#include <QuarnLogic/IDeviceManager.h>
#include <RTPDll/RTPDll.h>
#include <ztl/DPrintLog.h>
#include <ztl/DStr.h>

#include <QFile>
#include <QMetaType>

#include <algorithm>

namespace Orlenta {
namespace {

const int kIntelligentKind = 6;
const int kNoLayoutMode = 15;
const int kCameraIdSize = 30;

bool hasFullOverlay(int deviceType)
{
    return deviceType == 1 || deviceType == 2 || deviceType == 3 || deviceType == 5 ||
           deviceType == 14;
}

const int kMultiChannelDevice = 10;

// True when the camera id's device part, as text, is device.
bool isCameraOfDevice(const std::string& cameraId, const std::string& device)
{
    return !cameraId.empty() && cameraId.substr(0, cameraId.find('$')) == device;
}

std::vector<std::string> linkPictures()
{
    const char* names[] = {"free1.png",   "free2.png",   "free3.png",
                           "active1.png", "active2.png", "active3.png"};
    std::vector<std::string> pictures;
    for (const char* name : names)
        pictures.push_back(QFile::encodeName(SkinPicture::Theme(QStringLiteral("real/fishlink/") +
                                                                QLatin1String(name)))
                               .toStdString());
    return pictures;
}

void registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<std::string>("std::string");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

CFaceDetectPlayFunction::CFaceDetectPlayFunction(QObject* parent)
    : QObject(parent), m_zoom(std::make_unique<ElectronicZoomMgr>())
{
    registerMetaTypes();
    for (int wnd = 0; wnd < kWindowCount; ++wnd) {
        auto info = std::make_unique<WndPlayInfo>();
        info->wndIndex = wnd;
        m_wndTable[wnd] = std::move(info);
    }
    // Every sender runs on a host thread: all of these are queued.
    using Self = CFaceDetectPlayFunction;
    const auto queued = [this](auto signal, auto slot) {
        connect(this, signal, this, slot, Qt::QueuedConnection);
    };
    const auto automatic = [this](auto signal, auto slot) { connect(this, signal, this, slot); };
    automatic(&Self::sgnStreamNotify, &Self::StreamNotify);
    queued(&Self::sgnStreamTimeOut, &Self::StreamTimeOut);
    queued(&Self::sgnGetStreamResult, &Self::GetStreamResult);
    queued(&Self::sgnStreamRunState, &Self::StreamRunState);
    queued(&Self::sgnReGetStreamResult, &Self::ReGetStreamResult);
    queued(&Self::sgnFirstStreamOccur, &Self::FirstStreamOccur);
    queued(&Self::sgnStartTalkResult, &Self::OnStartTalkResultNotify);
    queued(&Self::sgnStopTalkResult, &Self::OnStopTalkResultNotify);
    queued(&Self::sgnTalkStreamTimeOut, &Self::OnTalkStreamTimeOutNotify);
    automatic(&Self::sgnQueryInfoNotify, &Self::OnQueryInfoNotify);
    automatic(&Self::sgnMsg, &Self::OnMsg);
    automatic(&Self::SignalRtspCtrl, &Self::OnRtspCtrl);
    automatic(&Self::SignalDataOver, &Self::OnDataOver);
    automatic(&Self::SignalEncChanged, &Self::OnEncChanged);
    automatic(&Self::SignalOpenFailedNotify, &Self::OnDealOpenFailedNotify);
    m_timerId = startTimer(100, Qt::CoarseTimer);
    std::fill(&m_outlines[0][0], &m_outlines[0][0] + sizeof m_outlines / sizeof m_outlines[0][0],
              int16_t(-1));
}

CFaceDetectPlayFunction::~CFaceDetectPlayFunction()
{
    if (m_stream || m_render) {
        qDebug("Warning!!! ~CFaceDetectPlayFunction: DetachComponent is not called;");
        DetachComponent();
    }
    killTimer(m_timerId);
    // The rule answer reads the table on the platform's thread: no answer may be in flight once
    // the records go.
    if (m_intelligent)
        m_intelligent->UnregisterCallback(&CFaceDetectPlayFunction::fIvsGetRullCallBack, this);
    if (m_talk)
        m_talk->RemoveListener(this, 0);
    if (m_rtp)
        RTP_Destroy(m_rtp);
    ztl::DMutexGuard lock(m_tableMutex);
    m_wndTable.clear();
}

void CFaceDetectPlayFunction::SetDeviceManager(QuarnLogic::IDeviceManager* manager)
{
    m_devices = manager;
}

int CFaceDetectPlayFunction::SetHalvikModule(Halvik::IHalvikSdk* sdk)
{
    if (!sdk)
        return -1;
    m_sdk = sdk;
    auto* intelligent =
        dynamic_cast<Halvik::IHalvikIntelligent*>(sdk->GetFuncInterface(kIntelligentKind));
    if (!intelligent)
        return -1;
    if (m_intelligent)
        m_intelligent->UnregisterCallback(&CFaceDetectPlayFunction::fIvsGetRullCallBack, this);
    m_intelligent = intelligent;
    m_intelligent->RegisterCallback(&CFaceDetectPlayFunction::fIvsGetRullCallBack, this);
    return 0;
}

int CFaceDetectPlayFunction::SetRealStreamClient(Pelm::IRealStreamService* client)
{
    if (!client)
        return PlayNotReady;
    m_stream = client;
    m_stream->AddListener(this, this);
    return 0;
}

int CFaceDetectPlayFunction::SetRender(Pelm::IRenderService* render)
{
    if (!render)
        return PlayNotReady;
    m_render = render;
    m_render->RegisterMsgCallback(&CFaceDetectPlayFunction::OnRenderMessage, this);
    m_renderId = m_render->GetRenderId();
    m_zoom->SetRender(render);
    return 0;
}

int CFaceDetectPlayFunction::SetTalkClient(Pelm::ITalkStreamService* client)
{
    if (!client)
        return PlayNotReady;
    m_talk = client;
    m_talk->AddListener(this, 0);
    return 0;
}

int CFaceDetectPlayFunction::SetOverlayModule(Pelm::IIvsOverlayService* overlay)
{
    if (!overlay)
        return PlayNotReady;
    ztl::DMutexGuard lock(m_tableMutex);
    m_overlay = overlay;
    return 0;
}

int CFaceDetectPlayFunction::SetPlaybackClient(Pelm::IPlaybackService* client)
{
    if (!client)
        return PlayNotReady;
    m_playback = client;
    return 0;
}

int CFaceDetectPlayFunction::SetQueryClient(void* client)
{
    if (!client)
        return PlayNotReady;
    m_queryClient = client;
    return 0;
}

void CFaceDetectPlayFunction::SetPlayDlg(IVideoPlayDialog* dialog)
{
    m_dialog = dialog;
    if (!dialog)
        return;
    if (PlayDialogSignals* notifier = dialog->Signals())
        connect(notifier, &PlayDialogSignals::sgnScreenFoucsChanged, this,
                &CFaceDetectPlayFunction::OnScreenFocusChange, Qt::UniqueConnection);
    m_zoom->SetPlayDlg(dialog);
}

void CFaceDetectPlayFunction::DetachComponent()
{
    if (m_stream)
        m_stream->RemoveListener(this, this);
    if (m_render)
        m_render->UnregisterMsgCallback(&CFaceDetectPlayFunction::OnRenderMessage, this);
    m_stream = nullptr;
    m_render = nullptr;
    m_dialog = nullptr;
    // The rule answer reads the overlay on the platform's thread, under the table mutex.
    ztl::DMutexGuard lock(m_tableMutex);
    m_overlay = nullptr;
}

WndPlayInfo* CFaceDetectPlayFunction::record(int wnd) const
{
    auto it = m_wndTable.find(wnd);
    return it == m_wndTable.end() ? nullptr : it->second.get();
}

WndPlayInfo* CFaceDetectPlayFunction::recordBySession(long session) const
{
    for (const auto& entry : m_wndTable) {
        if (entry.second->session == session && entry.second->HoldsStream())
            return entry.second.get();
    }
    return nullptr;
}

WndPlayInfo* CFaceDetectPlayFunction::recordByPort(int port) const
{
    if (port <= 0)
        return nullptr;
    for (const auto& entry : m_wndTable) {
        if (entry.second->renderPort == port)
            return entry.second.get();
    }
    return nullptr;
}

int CFaceDetectPlayFunction::GetPlayWndInfo(int wnd, WndPlayInfo* out)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!out || !info)
        return -1;
    *out = *info;
    return 0;
}

int CFaceDetectPlayFunction::SetPlayWndInfo(int wnd, const WndPlayInfo* in)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = record(wnd);
    if (!in || !info)
        return -1;
    *info = *in;
    info->wndIndex = wnd;
    return 0;
}

int CFaceDetectPlayFunction::GetPlayWndInfoBySessionid(long session, long newSession, bool rekey,
                                                       WndPlayInfo* out)
{
    ztl::DMutexGuard lock(m_tableMutex);
    WndPlayInfo* info = recordBySession(session);
    if (!out || !info)
        return -1;
    if (rekey)
        info->session = int32_t(newSession);
    *out = *info;
    return 0;
}

void CFaceDetectPlayFunction::SetPlayWndInfoBySession(long session, const WndPlayInfo* in)
{
    if (!in)
        return;
    ztl::DMutexGuard lock(m_tableMutex);
    for (auto& entry : m_wndTable) {
        if (entry.second->session == session && entry.second->HoldsStream()) {
            *entry.second = *in;
            entry.second->wndIndex = entry.first;
        }
    }
}

int CFaceDetectPlayFunction::GetNextFreeWnd(int start, int* out)
{
    if (!m_dialog || !out || !m_dialog->IsMultiWindowMode())
        return -1;
    const int count = std::min(m_dialog->GetWndCount(), kWindowCount);
    std::vector<int> states;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        for (int wnd = 0; wnd < count; ++wnd)
            states.push_back(record(wnd)->state);
    }
    *out = NextFreeWindow(states, start);
    return 0;
}

bool CFaceDetectPlayFunction::IsAnyVideoOpen()
{
    ztl::DMutexGuard lock(m_tableMutex);
    for (const auto& entry : m_wndTable) {
        if (entry.second->state != WndStateIdle)
            return true;
    }
    return false;
}

QString CFaceDetectPlayFunction::pendingText(const std::string& cameraId, int streamType,
                                             const QString& otherwise)
{
    QString text = otherwise;
    for (auto it = PendingOpenFailure.cbegin(); it != PendingOpenFailure.cend(); ++it) {
        if (it->cameraId == cameraId && it->streamType == streamType)
            text = OpenFailedErrorText(it->openFailure);
    }
    return text;
}

int CFaceDetectPlayFunction::deviceType(int64_t deviceId)
{
    return m_devices ? m_devices->GetDeviceType(deviceId) : 0;
}

int CFaceDetectPlayFunction::bindFreePort(int playMode, WId window, int session, int* port)
{
    *port = 0;
    if (m_render->GetFreePort(playMode, window, port) != 0 || *port <= 0)
        return PlayNoPort;
    if (m_render->BindSession(*port, session) != 0) {
        m_render->FreePort(*port);
        return PlayBindFailed;
    }
    return PlayOk;
}

void CFaceDetectPlayFunction::attachOverlay(const WndPlayInfo& info, bool full)
{
    const int port = info.renderPort;
    m_overlay->Attach(port, info.window, m_render->GetPortHandle(port), 0);
    if (full)
        m_overlay->SetRegionsVisible(port, 0);
    m_render->SetOverlaySink(port, m_overlay->GetSink(), m_overlay);
    if (full) {
        m_render->PrepareOverlay(port);
        const std::vector<std::string> pictures = linkPictures();
        m_overlay->SetLinkPictures(port, &pictures);
    }
    m_render->SetOverlayDrawer(port, m_overlay->GetDrawer(), m_overlay->GetPortDrawContext(port));
    if (full)
        m_render->SetDrawCallback(port, &CFaceDetectPlayFunction::OnDrawFrame, this);
}

int CFaceDetectPlayFunction::OpenVideo(int playMode, const char* cameraId, int streamType, int wnd,
                                       WId window, bool openFlag, bool requestRule, int extraA,
                                       int extraB)
{
    if (!m_render || !m_stream || !m_dialog)
        return PlayNotReady;
    if (!cameraId)
        return PlayFailed;
    char camera[kCameraIdSize] = {0};
    ztl::DStr::Format(camera, sizeof camera, "%s", cameraId);
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = record(wnd);
        if (!info)
            return PlayNoWindow;
        if (info->state != WndStateIdle)
            CloseVideo(wnd, false);
        info->state = WndStateRequesting;
    }
    const int session =
        m_stream->OpenStream(camera, streamType, m_renderId, m_render, this, extraA, extraB);
    int64_t deviceId = -1;
    int channel = -1;
    CFaceDetectCommon::ParseChannelId(camera, &deviceId, &channel);
    // A failed request leaves the window idle with the failure shown, never requesting for ever.
    const auto failed = [&](int code) {
        {
            ztl::DMutexGuard lock(m_tableMutex);
            if (WndPlayInfo* info = record(wnd))
                info->state = WndStateIdle;
        }
        m_dialog->SetWndText(wnd, StreamOpenErrorText(1), 1);
        return code;
    };
    if (session < 0)
        return failed(PlayStreamRefused);
    int port = 0;
    if (const int bound = bindFreePort(playMode, window, session, &port); bound != PlayOk) {
        m_stream->CloseStream(session);
        return failed(bound);
    }
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = record(wnd);
        if (!info)
            return PlayNoWindow;
        info->deviceType = deviceType(deviceId);
        info->playMode = playMode;
        info->window = window;
        info->cameraId = camera;
        info->streamType = streamType;
        info->extraA = extraA;
        info->extraB = extraB;
        info->openFlag = openFlag ? 1 : 0;
        info->multiChannel = info->deviceType == kMultiChannelDevice ? 1 : 0;
        info->renderPort = port;
        info->session = session;
        info->audio0 = info->audio1 = 0;
        info->talk1 = info->talk2 = 0;
        info->subPictureMode = info->subPicture2 = 0;
        info->reserved1 = 0;
        info->instantReplay = 0;
        info->renderMode = 0;
        info->localRecording = 0;
        info->electronicZoom = 0;
        info->closeReason = 0;
        info->state = WndStateRequesting;
        if (m_overlay && hasFullOverlay(info->deviceType)) {
            attachOverlay(*info, true);
            if (requestRule && m_intelligent) {
                const CRequestLedger::Token token = m_ruleRequests.Add(
                    kRuleAnswers, Halvik::HalvikIvsRuleMessage::kIvsRuleMessage, session);
                if (m_intelligent->RequestIvsRule(camera, session) != 0)
                    m_ruleRequests.Remove(token);
            }
        } else if (m_overlay && info->deviceType == kMultiChannelDevice) {
            attachOverlay(*info, false);
        }
    }
    m_dialog->SetWndText(wnd, pendingText(camera, streamType, RequestingText()), 1);
    return PlayOk;
}

void CFaceDetectPlayFunction::stopPort(int port)
{
    if (port <= 0)
        return;
    if (m_overlay)
        m_overlay->ShowLinkMarkers(port, false);
    m_render->StopPort(port);
}

void CFaceDetectPlayFunction::restoreScale(int wnd)
{
    if (m_dialog->GetWndScaleMode(wnd) == 0) {
        m_dialog->SetWndScale(wnd, 1, 0, 0);
        m_dialog->SetWndScale(wnd, 0, 0, 0);
    }
}

// The host side of a close, from a copy of the record taken before it was reset.
void CFaceDetectPlayFunction::closeWindowStreams(const WndPlayInfo& copy)
{
    m_zoom->RemoveWindow(copy.window);
    m_ruleRequests.Remove(m_ruleRequests.MatchHandle(
        kRuleAnswers, Halvik::HalvikIvsRuleMessage::kIvsRuleMessage, copy.session));
    if (copy.HoldsStream() && !copy.instantReplay)
        m_stream->CloseStream(copy.session);
    if (copy.scaleMode == 0)
        m_dialog->SetWndScale(copy.wndIndex, 1, 0, 0);
    if (copy.renderPort > 0 && !copy.instantReplay) {
        stopPort(copy.renderPort);
        if (copy.subPictureMode == 1)
            m_dialog->SetWndScale(copy.wndIndex, 0, 0, 0);
        m_render->FreePort(copy.renderPort);
        if (m_overlay) {
            m_overlay->Detach(copy.renderPort);
            emit sgnCloseVideoNotify(copy.wndIndex, copy.deviceType, copy.cameraId);
        }
    }
}

int CFaceDetectPlayFunction::CloseVideo(int wnd, bool clearText)
{
    if (!m_stream || !m_render || !m_dialog || !m_zoom)
        return PlayNotReady;
    WndPlayInfo copy;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* info = record(wnd);
        if (!info)
            return PlayFailed;
        copy = *info;
        auto pending = PendingOpenFailure.find(wnd);
        if (pending != PendingOpenFailure.end() && pending->cameraId == info->cameraId &&
            pending->streamType == info->streamType)
            PendingOpenFailure.erase(pending);
        if (info->IsTalking())
            StartStopAudioTalk(wnd, false, 0);
        if (info->instantReplay && info->renderPort >= 1)
            CloseInstantReplay(wnd, true);
        if (info->layoutB >= 12 && info->layoutB <= 14)
            emit sgnCloseFishWndBindStream(wnd);
        info->Reset();
        info->layoutA = -1;
        info->layoutB = -1;
        info->subPictureMode = 0;
    }
    closeWindowStreams(copy);
    if (clearText || copy.state != WndStatePlaying)
        m_dialog->SetWndText(wnd, QString(), 1);
    m_dialog->SetWndZoomMode(wnd, 0, 0);
    m_dialog->SetWndSubPictureMode(wnd, 0);
    m_dialog->SetWndZoomSelectable(wnd, false);
    m_dialog->SetWndLayoutMode(wnd, kNoLayoutMode);
    m_dialog->NotifyVideoState(copy.cameraId, VideoNotifyClosed);
    m_dialog->SetWndUpdatesEnabled(wnd, true);
    m_dialog->ShowInstantReplayBar(wnd, false);
    restoreScale(wnd);
    return PlayOk;
}

int CFaceDetectPlayFunction::CloseAllVideo()
{
    if (!m_stream || !m_render || !m_dialog || !m_zoom)
        return PlayNotReady;
    emit sgnCloseFishWndBindStream(-1);
    m_dialog->ShowToolBar(false, -1);
    ztl::DMutexGuard lock(m_tableMutex);
    for (auto& entry : m_wndTable) {
        const int wnd = entry.first;
        WndPlayInfo* info = entry.second.get();
        if (!info->cameraId.empty()) {
            if (info->IsTalking())
                StartStopAudioTalk(wnd, false, 0);
            if (info->instantReplay && info->renderPort >= 1)
                CloseInstantReplay(wnd, true);
            const WndPlayInfo copy = *info;
            closeWindowStreams(copy);
        }
        m_dialog->SetWndText(wnd, QString(), 1);
        m_dialog->SetWndZoomMode(wnd, 0, 0);
        m_dialog->SetWndSubPictureMode(wnd, 0);
        const std::string cameraId = info->cameraId;
        info->Reset();
        info->layoutA = -1;
        info->layoutB = -1;
        m_dialog->NotifyVideoState(cameraId, VideoNotifyClosed);
        m_dialog->SetWndUpdatesEnabled(wnd, true);
        if (!cameraId.empty()) {
            m_dialog->ShowInstantReplayBar(wnd, false);
            restoreScale(wnd);
        }
    }
    PendingOpenFailure.clear();
    return PlayOk;
}

template <typename Visit>
int CFaceDetectPlayFunction::forEachWindowOfDevice(const char* deviceId, Visit&& visit)
{
    if (!m_stream || !m_render || !m_dialog)
        return PlayNotReady;
    if (!deviceId)
        return PlayFailed;
    const std::string device(deviceId);
    ztl::DMutexGuard lock(m_tableMutex);
    for (auto& entry : m_wndTable) {
        if (isCameraOfDevice(entry.second->cameraId, device))
            visit(entry.first, entry.second.get());
    }
    return PlayOk;
}

int CFaceDetectPlayFunction::CloseVideoByDevID(const char* deviceId, int reason)
{
    return forEachWindowOfDevice(deviceId, [this, reason](int wnd, WndPlayInfo* info) {
        if (info->IsTalking())
            StartStopAudioTalk(wnd, false, 0);
        WndPlayInfo copy = *info;
        copy.instantReplay = 0;
        closeWindowStreams(copy);
        info->session = 0;
        info->renderPort = 0;
        int64_t id = -1;
        int channel = -1;
        if (CFaceDetectCommon::ParseChannelId(info->cameraId.c_str(), &id, &channel) != 0)
            ZTL_LOG(ztl::DLogNotice, "Get device id and channel id failed!");
        if (reason == WndPlayInfo::kCloseReasonOffline) {
            DeviceInfoRecord record;
            if (!m_devices || m_devices->GetDeviceInfo(id, &record) != 0) {
                ZTL_LOG(ztl::DLogNotice, "Get device failed!");
                return;
            }
            m_dialog->SetWndText(wnd, DeviceOfflineText(QString::fromStdString(record.name)), 1);
        } else {
            m_dialog->SetWndText(wnd, DeviceExceptionText(), 1);
        }
        info->state = WndStateFailed;
        info->closeReason = reason;
        m_dialog->SetWndZoomMode(wnd, 0, 0);
        m_dialog->SetWndSubPictureMode(wnd, 0);
        m_dialog->SetWndZoomSelectable(wnd, false);
        m_dialog->SetWndLayoutMode(wnd, kNoLayoutMode);
        m_dialog->SetWndUpdatesEnabled(wnd, true);
        restoreScale(wnd);
    });
}

int CFaceDetectPlayFunction::ReopenVideoByDevID(const char* deviceId)
{
    return forEachWindowOfDevice(deviceId, [this](int wnd, const WndPlayInfo* record) {
        const WndPlayInfo info = *record;
        if (info.closeReason == WndPlayInfo::kCloseReasonOffline)
            OpenVideo(info.playMode, info.cameraId.c_str(), info.streamType, wnd, info.window,
                      info.openFlag != 0, true, info.extraA, info.extraB);
    });
}

int CFaceDetectPlayFunction::SwitchStreamType(int wnd, int streamType, bool openFlag)
{
    if (!m_stream || !m_render)
        return PlayNotReady;
    WndPlayInfo copy;
    if (GetPlayWndInfo(wnd, &copy) != 0)
        return PlayNoWindow;
    if (copy.state == WndStateIdle)
        return PlayNoVideo;
    if (copy.streamType == streamType)
        return PlayOk;
    if (copy.state != WndStateFailed && copy.state != WndStateRequesting)
        CloseVideo(copy.wndIndex, true);
    return OpenVideo(copy.playMode, copy.cameraId.c_str(), streamType, wnd, copy.window, openFlag,
                     true, -1, -1);
}

int CFaceDetectPlayFunction::ExchangeVideoWindow(int srcWnd, int dstWnd)
{
    if (srcWnd == dstWnd)
        return PlayFailed;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        WndPlayInfo* src = record(srcWnd);
        WndPlayInfo* dst = record(dstWnd);
        if (!src || !dst)
            return PlayFailed;
        if (src->state != WndStateIdle && m_dialog)
            m_dialog->ShowToolBar(true, dstWnd);
        std::swap(*src, *dst);
        src->wndIndex = srcWnd;
        dst->wndIndex = dstWnd;
    }
    OnScreenFocusChange(srcWnd, dstWnd);
    return PlayOk;
}

int CFaceDetectPlayFunction::CloseVideoByType(const char* cameraId, int streamType)
{
    if (!m_stream || !m_render || !m_dialog || !m_zoom)
        return PlayNotReady;
    if (!cameraId)
        return PlayFailed;
    const std::string camera(cameraId);
    std::vector<int> windows;
    {
        ztl::DMutexGuard lock(m_tableMutex);
        for (auto it = PendingOpenFailure.begin(); it != PendingOpenFailure.end();) {
            if (it->cameraId == camera && it->streamType == streamType)
                it = PendingOpenFailure.erase(it);
            else
                ++it;
        }
        for (const auto& entry : m_wndTable) {
            if (entry.second->cameraId == camera && entry.second->streamType == streamType)
                windows.push_back(entry.first);
        }
    }
    for (int wnd : windows)
        CloseVideo(wnd, true);
    return PlayOk;
}

} // namespace Orlenta
