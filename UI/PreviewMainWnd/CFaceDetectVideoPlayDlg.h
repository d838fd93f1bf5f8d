#pragma once

#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayDialogSignals.h"
#include "PreviewMainWnd/IRealPlayBtnsOwner.h"
#include "PreviewMainWnd/SplitEntry.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

class QKeyEvent;
class QTimer;

namespace Orlenta {

class CFaceDetectRealPlayBtns;
class IPlayCtrlListener;
class QVideoWindow;

/// The video area of the preview page: the grid of windows over the whole dialog and one floating
/// window tool-bar. It turns the grid's window events into calls on its listeners (in the order
/// they were added) and into its own signals, and offers the play engine and the real-play
/// control the operations on the windows.
class CFaceDetectVideoPlayDlg : public QWidget, public IVideoPlayDialog, public IRealPlayBtnsOwner
{
    Q_OBJECT
public:
    /// Window counts the grid has layouts for.
    static bool IsValidWndCount(int n);

    explicit CFaceDetectVideoPlayDlg(QWidget* parent = nullptr);
    ~CFaceDetectVideoPlayDlg() override;

    int AddListener(IPlayCtrlListener* listener);
    int RemoveListener(IPlayCtrlListener* listener);

    /// 0, or -7001 for a count the grid has no layout for.
    int SetWndCount(int n);
    int SetSplitInfo(const SplitEntry* layout);
    int GetSplitInfo(SplitEntry* layout) const;
    bool IsMultiWndMode() const;
    /// 0, or -1 without a focus window.
    int GetFocusWndHandle(int* wnd, WId* handle) const;
    /// 0 for a negative index.
    WId GetWndHandle(int wnd) const;
    int GetFocusWnd() const;
    int SetAllWndScaleMode(int mode);
    int GetWndScaleMode(int wnd, int* mode) const;
    QString GetWndText(int wnd) const;
    void SetClickPoint(int x, int y) { m_clickPoint = QPoint(x, y); }
    void SetOwner(void* owner) { m_owner = owner; }

    /// The window whose cell (edges included) holds the grid point, the focus window tested
    /// first; -1 for none.
    int GetWndAtPoint(int x, int y) const;
    /// 0 after focusing the window at the grid point, -1 when there is none.
    int SelectWndAtPoint(int x, int y);
    /// The window behaves as if it was double-clicked: maximised, or back to the grid.
    void ToggleMaximize(int wnd);
    /// Selects or deselects the focus window: 0, or -1 without a focus window.
    int SetFocusWndSelected(bool selected);

    /// A native key message as the window system hands it over.
    struct NativeMessage
    {
        unsigned message = 0;
        unsigned key = 0;
    };
    /// Emits sgnExchangeVideoWindow(wnd, wnd) when an owner is set; answers 0.
    virtual int NotifyWndExchange(void* unused, int wnd);
    /// True for Alt+F4 (a system key-down of F4): the dialog is not to be closed by it.
    virtual bool FilterNativeMessage(const NativeMessage& message);

    /// 0, or -1 for more than 17 buttons (the tool-bar is left as it was).
    int SetToolBarBtns(const int* types, int count);
    void SetBtnChecked(int btnType, bool on);
    void EnableToolBarBtn(int btnType, bool enable);
    QVideoWindow* VideoWindow() const { return m_video; }
    CFaceDetectRealPlayBtns* ToolBar() const { return m_toolBar; }

    // IRealPlayBtnsOwner
    int SelectWnd(int wnd) override;
    int ExecuteWndCommand(int btnType) override;

    // IVideoPlayDialog
    PlayDialogSignals* Signals() override { return &m_signals; }
    void SetWndText(int wnd, const QString& text, int flag) override;
    void SetToolBarTitle(const QString& title) override;
    void ShowToolBar(bool show, int wnd) override;
    void SetToolBarBtnChecked(int wnd, int btnType, bool checked) override;
    void RefreshToolBar(int wnd) override;
    void SetWndScale(int wnd, int mode, int width, int height) override;
    int GetWndScaleMode(int wnd) override;
    void SetWndSubPictureMode(int wnd, int mode) override;
    void SetWndZoomSelectable(int wnd, bool selectable) override;
    void SetSubPictureSelectable(int wnd, int subPicture, bool selectable) override;
    void SetWndLayoutMode(int wnd, int mode) override;
    void SetWndDragEnable(int wnd, bool enable) override;
    void NotifyVideoState(const std::string& cameraId, int code) override;
    void ShowInstantReplayBar(int wnd, bool show) override;
    void SetInstantReplayEndTime(int wnd, uint32_t end) override;
    void SetInstantReplayRecords(int wnd, const std::vector<InstantReplaySpan>& spans) override;
    void SetInstantReplayPos(int wnd, uint32_t position) override;
    WId GetFocusWndHandle() override;
    bool IsMultiWindowMode() override { return IsMultiWndMode(); }
    int GetWndCount() override;
    void SetWndZoomMode(int wnd, int mode, int flag) override;
    void SetWndUpdatesEnabled(int wnd, bool enabled) override;
    QRect GetWndPlayRect(int wnd) override;
    float GetWndRatio(int wnd, int mode) override;
    void SetWndRatio(int wnd, int mode, float ratio) override;
    void SetWndSubPictureFlag(int wnd, int kind) override;
    void SetWndFrameColor(int wnd, const QColor& colour) override;
    QRect GetDesktopRect() override { return m_desktopRect; }

signals:
    void sgnRefreshVideo(int nWinNum);
    void sgnRefreshVideo();
    /// For receivers that show a window's replay bar; the dialog itself does not emit it.
    void sgnShowInstantReplayControl(int nWndId, bool bShow);
    void sgnSeekInstantReplay(int nWndId, uint64_t tBegin, uint64_t tEnd);
    void sgnResumeInstantReplay(int nWndId);
    void sgnPauseInstantReplay(int nWndId);
    void sgnCloseInstantReplay(int nWndId);
    void sgnOnMouseWheel(int nWndNum, int nDelta);
    void sgnScreenFoucsChanged(int nOldIndex, int nNewIndex);
    void sgnEnterEvent(int nWndNum);
    void sgnLeaveEvent(int nWndNum);
    void sgnAcceptDropEvent(const QByteArray& data, int kind);
    void sgnCheckSelVideoWindow(long wnd, long point);
    void sgnExchangeVideoWindow(long srcWnd, long dstWnd);
    void sgnKeyPressed(QKeyEvent* event);
    void sgnDevCfgPress(int x, int y);
    void sgnDevCfgMove(int xStart, int yStart, int xStop, int yStop);
    void sgnDevCfgRelease();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnClick(int wnd, int x, int y);
    void OnChangeWndOrder(int src, int dst);
    void OnLeaveEvent(int wnd);
    void OnWndReSize(int wnd);
    void OnTimeOut();
    void placeToolBar(int wnd);
    template <typename Call> void fanOut(Call call);

    PlayDialogSignals m_signals;
    QVector<IPlayCtrlListener*> m_listeners;
    QVideoWindow* m_video = nullptr;
    CFaceDetectRealPlayBtns* m_toolBar = nullptr;
    void* m_owner = nullptr;
    bool m_exchangeAllowed = true;
    QTimer* m_toolBarTimer = nullptr;
    QTimer* m_refreshTimer = nullptr;
    QTimer* m_moveRefreshTimer = nullptr;
    int m_toolBarWnd = 0;
    int m_refreshWnd = -1;
    QPoint m_clickPoint;
    QRect m_desktopRect;
};

} // namespace Orlenta
