#pragma once

#include "Common/CRequestLedger.h"
#include "FaceDetectRealPlay/FisheyeLayout.h"
#include "FaceDetectRealPlay/LinkMarkerSet.h"
#include "FaceDetectRealPlay/SplitRegionLayout.h"
#include "FaceDetectRealPlay/WndPlayInfo.h"

#include <Pelm/IQuerySubsscriber.h>
#include <Pelm/IRealStreamListener.h>
#include <Pelm/ITalkStreamListener.h>
#include <ztl/DMutex.h>

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGui/qwindowdefs.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Halvik {
class IHalvikSdk;
class IHalvikIntelligent;
struct HalvikCBMessage;
} // namespace Halvik
namespace Pelm {
class IRenderService;
class IRealStreamService;
class ITalkStreamService;
class IIvsOverlayService;
class IPlaybackService;
struct RenderMessage;
} // namespace Pelm
namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

class ElectronicZoomMgr;
class IVideoPlayDialog;

/// The stream engine behind the 64 windows of the video grid: opens, re-opens and closes live
/// streams into the windows' render surfaces, keeps each window's play record, follows the
/// stream, talk and render events, and drives sound, voice talk, electronic zoom, the rule
/// overlay and instant replay. Host callbacks only copy their arguments into queued signals; the
/// engine's slots run on the GUI thread. The one exception is the rule answer (message 502),
/// handed to the overlay on the platform's thread under the table mutex.
class CFaceDetectPlayFunction : public QObject,
                                public Pelm::IRealStreamListener,
                                public Pelm::ITalkStreamListener,
                                public Pelm::IQuerySubsscriber
{
    Q_OBJECT
public:
    static constexpr int kWindowCount = 64;

    explicit CFaceDetectPlayFunction(QObject* parent = nullptr);
    ~CFaceDetectPlayFunction() override;

    // Wiring.
    void SetDeviceManager(QuarnLogic::IDeviceManager* manager);
    int SetHalvikModule(Halvik::IHalvikSdk* sdk);
    int SetRealStreamClient(Pelm::IRealStreamService* client);
    int SetRender(Pelm::IRenderService* render);
    int SetTalkClient(Pelm::ITalkStreamService* client);
    int SetOverlayModule(Pelm::IIvsOverlayService* overlay);
    int SetPlaybackClient(Pelm::IPlaybackService* client);
    int SetQueryClient(void* client);
    void SetPlayDlg(IVideoPlayDialog* dialog);
    /// Unregisters from the stream client and the render and forgets them, the play dialog and
    /// the overlay. Call before deleting the engine.
    void DetachComponent();
    ElectronicZoomMgr* ZoomManager() const { return m_zoom.get(); }

    // The window table.
    int GetPlayWndInfo(int wnd, WndPlayInfo* out);
    /// Overwrites the window's record; the window index stays the table's.
    int SetPlayWndInfo(int wnd, const WndPlayInfo* in);
    /// The first window (index order) whose session is session (above 0, window not idle); with
    /// rekey its session becomes newSession.
    int GetPlayWndInfoBySessionid(long session, long newSession, bool rekey, WndPlayInfo* out);
    void SetPlayWndInfoBySession(long session, const WndPlayInfo* in);
    int GetNextFreeWnd(int start, int* out);
    bool IsAnyVideoOpen();

    // Video.
    int OpenVideo(int playMode, const char* cameraId, int streamType, int wnd, WId window,
                  bool openFlag, bool requestRule, int extraA, int extraB);
    int CloseVideo(int wnd, bool clearText);
    int CloseAllVideo();
    int CloseVideoByDevID(const char* deviceId, int reason);
    int ReopenVideoByDevID(const char* deviceId);
    int SwitchStreamType(int wnd, int streamType, bool openFlag);
    int ExchangeVideoWindow(int srcWnd, int dstWnd);
    int CloseVideoByType(const char* cameraId, int streamType);
    int ShowStreamInfo(const WndPlayInfo* info, bool withStream);
    int ShowStreamRate(const WndPlayInfo* info, bool show);
    int SetWndScaleMode(int wnd, int mode);
    void SetWndDragEnable(int wnd, bool enable);
    int QueryPortState(int port);
    bool IsReturnBtnEnabled(int wnd) const;
    /// The play dialog asks for this after a move or relayout; the render redraws its windows by
    /// itself, so there is nothing to do.
    void RefreshVideo() {}
    int SetWndRenderMode(int wnd, int mode);
    int SetRenderParam(int port, int param, int value);
    int SetRenderOption(int port, int option, int value);

    // Audio and talk.
    int OpenAudio(int wnd, int open, bool updateFlag, int audioIndex, bool force);
    int StartStopAudioTalk(int wnd, bool start, int kind);
    void ShowTalkError(bool start, int result);
    bool IsTalkOpening();
    /// A talk carried over RTP in place of the talk client: 0, -1, -3 (no talk port), -4 (bind).
    int OpenVideoTalk(int wnd, int localPort, const char* address, int remotePort, bool withSdp);
    int CloseVideoTalk(int wnd);

    // Electronic zoom.
    int OnMouseWheelZoom(int wnd, int delta, int region, bool apply);
    /// Drag and rubber-band zoom of the focused window (window pixels).
    int PanZoom(int wnd, int x1, int y1, int x2, int y2);
    int RangeZoom(int wnd, int x1, int y1, int x2, int y2);
    /// For a playing window: with enable back to the whole picture in sub-picture mode 1,
    /// without it sub-picture mode 0; the scale mode becomes 0 either way.
    int ResetElectronicZoom(int wnd, bool enable);
    /// The applied zoom rectangle of region 1..4 of the focused window and the picture size.
    bool GetZoomRegion(int wnd, QRect* rect, QSize* pictureSize, int region);

    // Overlay.
    int SetOverlayKind1Enable(int wnd, bool enable);
    int SetOverlayKind2Enable(int wnd, bool enable);
    int SetOverlayKind3Enable(int wnd, bool enable);
    /// The platform's answer callback (message 502 carries the rules of a session).
    static int fIvsGetRullCallBack(int handle, const Halvik::HalvikCBMessage* message, void* user);

    // Instant replay.
    int StartInstantReplay(int wnd, uint32_t begin, uint32_t end);
    int CloseInstantReplay(int wnd, bool clearAudioFlags);
    int CloseLiveForReplay(int wnd);
    int ResumeLiveVideo(int wnd);
    void PauseInstantReplay(int wnd);
    void ResumeInstantReplay(int wnd);
    int64_t GetInstantReplayTime(int wnd);
    /// Prepares the record query of a window (no request is sent).
    void PrepareRecordQuery(int wnd, uint32_t begin, uint32_t end);

    // Fisheye layouts inside one window (no page uses them). A window index outside 0..63, a
    // missing render or overlay makes each of them do nothing (or answer its failure value).
    static int SubPictureCount(int mode) { return FisheyeLayout::SubPictureCount(mode); }
    static int RegionOfSubPicture(int mode, int sub)
    {
        return FisheyeLayout::RegionOfSubPicture(mode, sub);
    }
    static int SubPictureOfRegion(int region) { return FisheyeLayout::SubPictureOfRegion(region); }
    static int ViewKindOf(int mode, int sub) { return FisheyeLayout::ViewKindOf(mode, sub); }
    static bool IsDewarpedRegion(int region) { return FisheyeLayout::IsDewarpedRegion(region); }
    /// Configures one view with the render, draws its outline and remembers it per mount 0..2.
    int SetFisheyeView(int wnd, int mount, int mode, int region, int* a, int* b, int* c, int* d,
                       int viewIndex, int viewCount, int extra);
    /// Offers the remembered views of the camera to the render, then clears the overlay shapes
    /// and hides the link markers.
    void RestoreFisheyeViews(int wnd, int mount, int mode);
    bool HasSavedFisheyeViews() const;
    /// The remembered views of a camera in one mount and mode (zero when none).
    Pelm::FisheyeModeState SavedFisheyeViews(int mount, const std::string& cameraId,
                                             int mode) const;
    /// Separator lines, frames and view outlines of the layout to the overlay.
    void DrawFisheyeLayout(int wnd, int mode, int region, const int16_t* outline, bool show,
                           int viewIndex, int viewCount, int unused, int value1, int value2);
    bool FisheyeHitTest(int wnd, int a, int mode, int x, int y, int* out, int w, int h,
                        bool byOutline);
    int FisheyeMouseOperation(int port, int op, int region, int unused, int mode, int value);
    /// A point of the window in the source picture; (-1, -1) when it cannot be converted.
    QPoint WindowPointToFisheye(int wnd, int mode, int region, int x, int y);
    /// Copies the outline table (4 outlines of 160 points, x and y each).
    void GetViewOutlines(int16_t* out) const;
    int GetFisheyeState(int wnd);
    void DrawViewOutlines(int port, int unused, int p3, int p4, int p5, int w, int h,
                          const int16_t* outlines, int selected, bool on);
    /// Clears the overlay shapes of a window that shows a layout.
    void SetOverlayRegions(int wnd);

    // Split regions of one picture (no page uses them).
    void SetSplitLayout(int wnd, int kind);
    int GetSplitKind(const QString& cameraId) const;
    int SplitRegionAt(int wnd, int kind, int x, int y);
    bool BeginSplitRegionDrag(int wnd, int kind, int index);
    bool AdjustSplitRegion(int wnd, int kind, int index, int op, int step, int dx, int dy);
    bool DrawSplitRegions(int wnd, int kind, int selected, bool show);
    /// The stored regions of a camera for a kind (empty when none).
    SplitRegionLayout::Regions SplitRegions(const QString& cameraId, int kind) const;
    void SetSubPictureMode(int wnd, bool on);
    void SetSubPictureKind(int wnd, int kind);

    // Link markers and device point commands.
    void PlaceLinkMarker(int wnd, int index, int x, int y, bool activate);
    int PickLinkMarker(int sel, int x, int y, int wnd);
    void ShowLinkMarkers(int wnd, bool show);
    bool CheckLinkMarker(int wnd, int index, int x, int y) const;
    LinkMarkerSet::Markers LinkMarkers(const QString& cameraId) const;
    /// Sends a selection of a playing window (window pixels) to the camera, scaled to 8192 units
    /// of the window's width and height, for it to turn and zoom onto: the platform's result, -1
    /// for a window out of the table or a selection without width or height.
    int Ptz3DPosition(int wnd, int x1, int y1, int x2, int y2);
    /// Sends a window point (8192 units) to the camera's device: 0, -1.
    int SendPointToDevice(int wnd, int x, int y);
    /// Sends the id of the overlay object under a window point to the camera's device: 0, -1.
    int SendObjectAtPoint(int wnd, int x, int y);
    int SetCameraOverlayOption(const char* cameraId, int a, int unused1, int unused2, int b, int c);
    int CallOverlaySetRules();
    void SetZoomModeByCamera(const char* cameraId, bool rangeSelect);
    void SetOverlayValue(int wnd, int value);
    void SetWndFrameColor(int wnd, const QColor& colour);
    void EmptyHook();

    /// The render's message callback (host thread).
    static int OnRenderMessage(const Pelm::RenderMessage* message, void* user);
    /// The render's per-frame callback (host thread).
    static int OnDrawFrame(int port, void* user);

    // Pelm::IRealStreamListener (host threads).
    int OnGetStreamResult(int result, long session, void* state) override;
    int OnCloseStreamResult(int result, long session, void* state) override;
    int OnStreamRunState(int result, long session, void* state) override;
    int OnReGetStreamResult(int result, long oldSession, long newSession, void* state) override;
    int OnFirstStreamData(int result, long session, void* state) override;
    int OnStreamNotify(long session, void* state) override;
    int OnStreamTimeOut(long session, void* state) override;
    int OnOpenFailed(int code, long session) override;
    // Pelm::ITalkStreamListener (host threads).
    int OnStartTalkResult(int result, const char* cameraId, int session, long audioType,
                          long bitsPerSample, long samplesPerSecond, int talkType,
                          void* state) override;
    int OnStopTalkResult(int result, const char* cameraId, void* state) override;
    int OnTalkNotify(int code, const char* cameraId, void* state) override;
    int OnTalkTimeOut(int code, const char* cameraId, void* state) override;
    int OnTalkData(int code, const char* cameraId, void* state) override;
    // Pelm::IQuerySubsscriber (host threads).
    int OnQueryState(int state, void* user) override;
    int OnQueryRecords(const Pelm::RecordFileInfo* records, int count, void* user) override;

signals:
    void sgnStreamNotify(long session, void* state);
    void sgnStreamTimeOut(long session, void* state);
    void sgnGetStreamResult(int result, long session, void* state);
    void sgnStreamRunState(int result, long session, void* state);
    void sgnReGetStreamResult(int result, long oldSession, long newSession, void* state);
    void sgnFirstStreamOccur(int result, long session, void* state);
    void sgnStartTalkResult(int result, QString camid, int nSessionId, long nAudioType,
                            long nBitsPerSam, long nSamPerSec, int iTalkType, void* state);
    void sgnStopTalkResult(int result, QString camid, void* state);
    void sgnTalkStreamTimeOut(int code, QString camid, void* state);
    void sgnQueryInfoNotify(int nWndId);
    void sgnMsg(QString text);
    void SignalRtspCtrl(int port, bool pause);
    void SignalDataOver(int port);
    void SignalEncChanged(int port, int width, int height);
    void SignalOpenFailedNotify(int code, long session);
    void SignalFisheyeStreamOccur(int port);
    void sgnPictureSize(int nWndId, int width, int height);
    void sgnInstantReplayOver(int nWndId);
    void sgnOpenVideoNotify(int nWndId, std::string strCameraId, int nDevType);
    void sgnCloseVideoNotify(int nWndId, int nDevType, std::string strCameraId);
    void sgnCloseFishWndBindStream(int nWndId);

public slots:
    void StreamNotify(long session, void* state);
    void StreamTimeOut(long session, void* state);
    void GetStreamResult(int result, long session, void* state);
    void StreamRunState(int result, long session, void* state);
    void ReGetStreamResult(int result, long oldSession, long newSession, void* state);
    void FirstStreamOccur(int result, long session, void* state);
    int OnStartTalkResultNotify(int result, QString camid, int nSessionId, long nAudioType,
                                long nBitsPerSam, long nSamPerSec, int iTalkType, void* state);
    int OnStopTalkResultNotify(int result, QString camid, void* state);
    int OnTalkStreamTimeOutNotify(int code, QString camid, void* state);
    void OnQueryInfoNotify(int nWndId);
    void OnMsg(QString text);
    void OnRtspCtrl(int iPort, bool bPause);
    void OnDataOver(int iPort);
    void OnEncChanged(int port, int width, int height);
    void OnDealOpenFailedNotify(int code, long session);
    void OnScreenFocusChange(int oldWnd, int newWnd);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    WndPlayInfo* record(int wnd) const;
    /// The window whose session is session; null for a session of 0 or below or an idle window.
    WndPlayInfo* recordBySession(long session) const;
    WndPlayInfo* recordByPort(int port) const;
    /// The text a window shows while its stream is requested: a stored failure of the same
    /// camera and stream type, else requesting.
    QString pendingText(const std::string& cameraId, int streamType, const QString& otherwise);
    // Shows the session's window its pending text; false when there is no dialog or window.
    bool showPendingText(long session, const QString& otherwise);
    int deviceType(int64_t deviceId);
    void attachOverlay(const WndPlayInfo& info, bool full);
    /// A free render port of the window, bound to session: PlayOk, else PlayNoPort or
    /// PlayBindFailed with no port kept (the caller closes its session).
    int bindFreePort(int playMode, WId window, int session, int* port);
    void stopPort(int port);
    void stopTalk(WndPlayInfo* info);
    void closeWindowStreams(const WndPlayInfo& copy);
    void restoreScale(int wnd);
    /// Runs visit(wnd, info) under the table lock for every window that shows a camera of
    /// deviceId: PlayOk, or PlayNotReady without stream, render or dialog, PlayFailed without id.
    template <typename Visit> int forEachWindowOfDevice(const char* deviceId, Visit&& visit);
    void setKind(int wnd, int kind, bool enable);
    /// The focused window's record; null without render or when wnd is not focused.
    WndPlayInfo* focusedRecord(int wnd) const;
    /// The index of the focused window; -1 when none.
    int focusedWnd() const;
    /// The size of a window's render surface (empty without play dialog).
    QSize playSize(int wnd) const;
    float cellRatio(int wnd, int mode) const;
    void sendSplitRegions(int port, const SplitRegionLayout::Regions& regions, bool withSize);

    IVideoPlayDialog* m_dialog = nullptr;
    QuarnLogic::IDeviceManager* m_devices = nullptr;
    std::unique_ptr<ElectronicZoomMgr> m_zoom;
    Pelm::IRealStreamService* m_stream = nullptr;
    Pelm::ITalkStreamService* m_talk = nullptr;
    Pelm::IRenderService* m_render = nullptr;
    Pelm::IIvsOverlayService* m_overlay = nullptr;
    Pelm::IPlaybackService* m_playback = nullptr;
    void* m_queryClient = nullptr;
    Halvik::IHalvikSdk* m_sdk = nullptr;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    void* m_renderId = nullptr;
    std::map<int, std::unique_ptr<WndPlayInfo>> m_wndTable;
    QMap<int, WndPlayInfo> PendingOpenFailure;
    mutable ztl::DMutex m_tableMutex;
    /// The rule requests of open sessions (by session); rule answers of other sessions are not
    /// this engine's.
    CRequestLedger m_ruleRequests;
    /// Rule answers are known by their session alone.
    static constexpr int64_t kRuleAnswers = 0;
    int m_timerId = 0;
    int m_queryWnd = -1;
    void* m_rtp = nullptr; ///< the RTP session of the RTP talk

    // Fisheye layouts: saved views per mount, the outline table, shapes waiting for the last
    // view of a layout and the shapes the hit test looks at.
    std::array<QMap<std::string, QMap<int, Pelm::FisheyeModeState>>, 3> m_savedViews;
    int16_t m_outlines[FisheyeLayout::kOutlineCount][FisheyeLayout::kOutlinePoints * 2];
    QVector<OverlayShape> m_pendingShapes;
    QVector<OverlayShape> m_hitShapes;
    int m_selectedSubPicture = 0;
    int m_markedRegion = 0;
    QPoint m_pointer;
    QPoint m_previousPointer;
    int m_viewIndex = 0;
    QRect m_referenceRect;
    int m_fisheyeOutlinePort = -1;
    // Split regions per kind and camera, the split kind of each camera and the drag start.
    std::array<QMap<QString, SplitRegionLayout::Regions>, 2> m_splitRegions;
    QMap<QString, int> m_splitKinds;
    Pelm::SplitRegion m_dragStart{};
    QMap<QString, LinkMarkerSet::Markers> m_linkMarkers;
};

} // namespace Orlenta
