#pragma once

#include "FaceDetectRealPlay/InstantReplaySpan.h"
#include "PreviewMainWnd/SplitEntry.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orlenta {

class QWndManager;
class WndSplitInfoMgr;

/// The video grid of the preview page: up to 64 windows laid out after a split layout, with
/// focus, one maximised window, window exchange and a replay bar under each window. It relays the
/// grid manager's signals and offers the per-window operations of the play dialog; every
/// operation ignores a window index outside 0 .. 63 and getters then answer their default.
class QVideoWindow : public QWidget
{
    Q_OBJECT
public:
    /// Loads WndSplit.xml from the working folder and starts with the four-window layout.
    QVideoWindow(QWidget* parent, int wndCount);
    ~QVideoWindow() override;

    /// Back to the grid; a count above 64 or equal to the current one changes nothing more,
    /// any other gets the four-window layout.
    void SetWndCount(int n);
    /// Back to the grid, then the layout (clamped into its grid) unless it is the one in use.
    void SetSplitInfo(const SplitEntry& layout);
    void GetSplitInfo(SplitEntry& layout) const;

    void SetFocusWnd(int wnd, bool selected);
    int GetFocusWnd() const;
    int GetWndCount() const;
    bool IsMultiWndMode() const;
    int ExchangeWnd(int src, int dst);

    /// False and an empty rectangle for a window outside 0 .. count - 1.
    bool GetWndRect(int wnd, QRect& rect) const;
    bool GetWndPlayRect(int wnd, QRect& rect) const;
    void SetWndUpdatesEnabled(int wnd, bool enable);
    void SetWndZoomMode(int wnd, bool rangeSelect, bool showFrame);
    /// The native window the renderer draws window wnd into; 0 outside 0 .. 63.
    WId GetWndHandle(int wnd) const;
    void SetWndScale(int wnd, int mode, int w, int h);
    void SetAllWndScaleMode(int mode);
    /// 1 (fill) outside 0 .. 63.
    int GetWndScaleMode(int wnd) const;
    void ShowInstantReplayBar(int wnd, bool show);
    void SetWndFrameColor(int wnd, const QColor& colour);

    void SetWndText(int wnd, const QString& text, const QColor& colour);
    QString GetWndText(int wnd) const;
    void SetWndDragEnable(int wnd, bool enable);
    void SetWndLayoutMode(int wnd, int mode);
    void SetWndSubPictureMode(int wnd, bool on);
    void SetWndZoomSelectable(int wnd, bool selectable);
    /// The split kind the cell shows (0 none): its pane hit tests follow that layout.
    void SetWndSubPictureFlag(int wnd, int kind);
    void SetSubPictureSelectable(int wnd, int pane, bool selectable);
    void SetWndRatio(int wnd, int mode, float ratio);
    /// 0 outside 0 .. 63.
    float GetWndRatio(int wnd, int mode) const;
    void SetInstantReplayRecords(int wnd, const std::vector<InstantReplaySpan>& spans);
    void SetInstantReplayPos(int wnd, uint64_t t);
    /// End time t, cursor at t.
    void SetInstantReplayEndTime(int wnd, uint64_t t);

    /// The grid's manager (cells, bars, layout state).
    QWndManager* Manager() const { return m_manager.get(); }

signals:
    void sgnScreenFoucsChanged(int nOldIndex, int nNewIndex);
    void sgnClick(int nWndNum, int x, int y);
    void sgnRClick(int nWndNum, int x, int y);
    void sgnDBClick(int nWndNum, int x, int y);
    void sgnEnterEvent(int nWndNum);
    void sgnLeaveEvent(int nWndNum);
    void sgnWndReSize(int nWndNum);
    void sgnChangeWndOrder(int nSrcWndNum, int nDesWndNum);
    /// Device-tree (kind 1) or region-tree (kind 2) data dropped on the focused window.
    void sgnAcceptDropEvent(const QByteArray& data, int kind);
    void sgnOnMouseWheel(int nWndNum, int nDelta);
    void sgnRangeSelect(int nWndNum, int left, int top, int right, int bottom);
    void sgnMouseMove(int nWndNum, int left, int top, int right, int bottom);
    void sgnMouseJustMove(int nWndNum, int left, int top, int right, int bottom);
    void sgnMousePressEvent(int nWndNum, int x, int y);
    void sgnMouseReleaseEvent(int nWndNum);
    void sgnSeekInstantReplay(int nWndIndex, uint64_t tBegin, uint64_t tEnd);
    void sgnResumeInstantReplay(int nWndIndex);
    void sgnPauseInstantReplay(int nWndIndex);
    void sgnCloseInstantReplay(int nWndIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();

    std::unique_ptr<WndSplitInfoMgr> m_splitInfo;
    std::unique_ptr<QWndManager> m_manager;
};

} // namespace Orlenta
