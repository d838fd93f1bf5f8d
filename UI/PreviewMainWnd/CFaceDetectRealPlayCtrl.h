#pragma once

#include "FaceDetectRealPlay/WndPlayInfo.h"
#include "PreviewMainWnd/SplitEntry.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QAbstractItemModel;
class QKeyEvent;
class QTimer;
namespace Halvik {
class IHalvikSdk;
}
namespace Pelm {
class IRenderService;
class IRealStreamService;
class ITalkStreamService;
class IIvsOverlayService;
} // namespace Pelm
namespace QuarnLogic {
class IDeviceManager;
}
namespace DeviceFuncLogical {
class IDeviceFunctionManager;
}
namespace Orlenta {
class CFaceDetectPlayFunction;
class CFaceDetectVideoPlayDlg;
class IPlayCtrlListener;
class VideoOpenManager;
} // namespace Orlenta

/// The video area of the preview main window: owns the play dialog (grid and tool-bar) and the
/// play engine, ties the dialog's window events to the engine, chooses each window's tool-bar
/// buttons and their states, and forwards the main window's video operations.
class CFaceDetectRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDetectRealPlayCtrl(QWidget* parent = nullptr);
    ~CFaceDetectRealPlayCtrl() override;

    /// Splits "<device>$1$0$<channel>": 0, or -1 with both outputs -1.
    static int ParseCameraId(const std::string& cameraId, int64_t* deviceId, int* channel);
    /// The tool-bar buttons of a window with this play record (empty for an idle one); refresh
    /// tells whether the button states are to be read from the record afterwards.
    static QVector<int> ToolBarBtnsFor(const Orlenta::WndPlayInfo& info, bool* refresh);

    enum FocusMove { FocusLeft, FocusRight, FocusUp, FocusDown, FocusPrevious, FocusNext };
    /// The window the focus goes to from focus in a grid of count windows: left and right (and
    /// previous and next) step by one window, up and down by one row when count is a square;
    /// all wrap around. The focus itself when there is nowhere to go.
    static int FocusStep(int focus, int count, FocusMove move);
    /// Moves the grid's focus one step (the listeners hear of the new window).
    void MoveFocus(FocusMove move);

    /// The table kept in step on stream-type switches and window exchanges; may be null.
    void SetOpenVideoTable(Orlenta::VideoOpenManager* table) { m_openTable = table; }
    Orlenta::CFaceDetectPlayFunction* Engine() const { return m_engine; }
    Orlenta::CFaceDetectVideoPlayDlg* PlayDlg() const { return m_dialog; }

    int OpenVideo(int playMode, const char* cameraId, int streamType, int wnd, bool advanceFocus,
                  bool openFlag, bool requestRule, int extraA, int extraB);
    int CloseVideo(int wnd, bool hideToolBar);
    int CloseAllVideo();
    int CloseVideoByDevID(const char* deviceId, int reason);
    int ReopenVideoByDevID(const char* deviceId);
    int SwitchStreamType(int wnd, int streamType, bool openFlag);
    bool IsAnyVideoOpen();
    int GetFocusWnd(int* wnd, WId* handle);
    int GetFocusWndPlayInfo(Orlenta::WndPlayInfo* info);
    int GetPlayWndInfo(int wnd, Orlenta::WndPlayInfo* info);
    int SetPlayWndInfo(int wnd, const Orlenta::WndPlayInfo* info);
    Q_INVOKABLE int GetWndCount();
    int OpenAudio(int wnd, int open, int track, bool force);
    void StartStopAudioTalk(int wnd, bool start, bool showErrors, int kind);
    int SetWndCount(int count);
    int SetSplitInfo(const Orlenta::SplitEntry* layout);
    void SetWndScale(int wnd, int mode, int width, int height);
    void SetWndLayoutMode(int wnd, int mode);
    /// state: bit 16 selects electronic zoom (else local recording), bit 0 on or off.
    void UpdateRecordState(int wnd, int state);

    void SetDeviceManager(QuarnLogic::IDeviceManager* devices, QAbstractItemModel* treeModel,
                          DeviceFuncLogical::IDeviceFunctionManager* functions);
    int SetHalvikModule(Halvik::IHalvikSdk* sdk);
    int SetRealStreamClient(Pelm::IRealStreamService* client);
    int SetRender(Pelm::IRenderService* render);
    int SetTalkClient(Pelm::ITalkStreamService* client);
    int SetOverlayModule(Pelm::IIvsOverlayService* overlay);
    int AddPlayCtrlListener(Orlenta::IPlayCtrlListener* listener);
    int RemovePlayCtrlListener(Orlenta::IPlayCtrlListener* listener);
    int DetachComponent();
    void SetShowStreamRate(bool show) { m_showStreamRate = show; }

signals:
    void sgnKeyPressed(QKeyEvent* event);
    void sgnOpenVideoNotify(int nWndId, std::string strCameraId, int nDevType);
    void sgnCloseVideoNotify(int nWndId, int nDevType, std::string strCameraId);
    void sgnDevCfgPress(int x, int y);
    void sgnDevCfgMove(int xStart, int yStart, int xStop, int yStop);
    void sgnDevCfgRelease();
    /// The engine exchanged the video of two windows.
    void sgnWindowsExchanged(int srcWnd, int dstWnd);

public slots:
    /// Both forms redraw the video through the engine's refresh hook.
    void OnRefreshVideo(int nWinNum);
    void OnRefreshVideo();
    void OnInstantReplayOver(int nWndId);
    void OnShowInstantReplayControl(int nWndId, bool bShow);
    void OnSeekInstantReplay(int nWndId, uint64_t tBegin, uint64_t tEnd);
    void OnResumeInstantReplay(int nWndId);
    void OnPauseInstantReplay(int nWndId);
    void OnCloseInstantReplay(int nWndId);
    void OnPictureSize(int nWndId, int nWidth, int nHeight);
    void onFirstStreamOccur(int result, long sessionid, void* callbackstate);
    void OnCheckSelVideoWindow(long wparam, long lparam);
    void OnExchangeVideoWindow(long wparam, long lparam);
    void OnEnterEvent(int wnd);
    void OnLeaveEvent(int wnd);
    void OnMouseWheel(int nWndNum, int nDelta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Orlenta::CFaceDetectVideoPlayDlg* m_dialog = nullptr;
    Orlenta::CFaceDetectPlayFunction* m_engine = nullptr;
    Orlenta::VideoOpenManager* m_openTable = nullptr;
    bool m_showStreamRate = false;
    QTimer* m_moveRefreshTimer = nullptr;
};
