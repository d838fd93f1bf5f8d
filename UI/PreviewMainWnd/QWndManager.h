#pragma once

#include "PreviewMainWnd/ActiveType.h"
#include "PreviewMainWnd/GridGeometry.h"
#include "PreviewMainWnd/SplitEntry.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QVariant>

#include <array>
#include <cstdint>

class QPainter;
class QWidget;

namespace Orlenta {

class QInstantReplayControl;
class QSinglePlayMnger;

/// The 64 cells and replay bars of the video grid: places them after the current split layout,
/// keeps the focus window, switches between the grid and one maximised window, exchanges windows,
/// paints grid lines and frames and turns cell events into its signals. Window indices outside
/// 0 .. 63 are ignored everywhere.
class QWndManager : public QObject
{
    Q_OBJECT
public:
    /// Creates the cells and bars as children of grid (which must outlive this object).
    QWndManager(QWidget* grid, int wndCount, const SplitEntry& layout);

    /// The cell / bar showing window wnd; null outside 0 .. 63.
    QSinglePlayMnger* Cell(int wnd) const;
    QInstantReplayControl* Bar(int wnd) const;

    int GetWndCount() const { return m_wndCount; }
    int GetFocusWnd() const { return m_focusWnd; }
    bool IsMultiWndMode() const { return m_multiWnd; }
    const SplitEntry& GetSplitInfo() const { return m_layout; }
    bool IsReplayBarShown(int wnd) const;

    /// The layout in use (clamped) and the layout positions of the windows.
    void BuildSlotMap(const SplitEntry& layout);
    /// count windows after layout, in the grid, no window maximised.
    void SetLayout(int count, const SplitEntry& layout);
    QRect GetGridRect(const QRect& area, int k, int count) const;
    void LayoutWindows(const QRect& area, int wnd);
    void SetFocusWnd(int wnd, bool selected);
    /// The 1-pixel ring just outside the window's cell (and its bar).
    QRegion FocusFrameRegion(int wnd) const;
    /// Back to the grid (true) or to the focus window maximised (false), as a double click would.
    void RestoreMultiWnd(bool multi);
    /// -1 when either index is not a window of the grid.
    int ExchangeWnd(int src, int dst);
    void ShowReplayBar(int wnd, bool show);
    /// Window wnd gets an extra frame in colour.
    void SetMarkedWnd(int wnd, const QColor& colour);
    /// Repaints the window's surface; a window in custom aspect goes back to filling its cell.
    void ResetWndScale(int wnd);
    void PaintGrid(QPainter* painter) const;

signals:
    void sgnClick(int nWndNum, int x, int y);
    void sgnRClick(int nWndNum, int x, int y);
    void sgnDBClick(int nWndNum, int x, int y);
    void sgnEnterEvent(int nWndNum);
    void sgnLeaveEvent(int nWndNum);
    void sgnScreenFoucsChanged(int nOldIndex, int nNewIndex);
    /// Device-tree (kind 1) or region-tree (kind 2) data dropped on the focused window; the
    /// bytes are the tree's own payload.
    void sgnAcceptDropEvent(const QByteArray& data, int kind);
    void sgnChangeWndOrder(int nSrcWndNum, int nDesWndNum);
    void sgnWndReSize(int nWndNum);
    void sgnOnMouseWheel(int nWndNum, int nDelta);
    void sgnRangeSelect(int nWndNum, int left, int top, int right, int bottom);
    void sgnMouseMove(int nWndNum, int left, int top, int right, int bottom);
    void sgnMousePressEvent(int nWndNum, int x, int y);
    void sgnMouseReleaseEvent(int nWndNum);
    void sgnMouseJustMove(int nWndNum, int left, int top, int right, int bottom);
    void sgnSeekInstantReplay(int nWndIndex, uint64_t tBegin, uint64_t tEnd);
    void sgnResumeInstantReplay(int nWndIndex);
    void sgnPauseInstantReplay(int nWndIndex);
    void sgnCloseInstantReplay(int nWndIndex);

public slots:
    void on_child_active(QSinglePlayMnger* child, Orlenta::_ActiveType child_event,
                         const QVariant& userData);

private:
    bool isWnd(int wnd) const { return wnd >= 0 && wnd < m_wndCount && wnd < kMaxVideoWnd; }
    void placeCell(int wnd, const QRect& rect);
    void toggleMaximise(int wnd);
    void repaintRegion(const QRegion& region);

    QWidget* m_grid;
    bool m_dbClickMaximise = true;
    bool m_multiWnd = true;
    int m_focusWnd = -1;
    int m_wndCount;
    QColor m_focusColor = QColor(212, 212, 212);
    std::array<QSinglePlayMnger*, kMaxVideoWnd> m_cells{};
    SplitEntry m_layout;
    GridGeometry::SlotMap m_slotMap{};
    std::array<bool, kMaxVideoWnd> m_barShown{};
    std::array<QInstantReplayControl*, kMaxVideoWnd> m_bars{};
    int m_markedWnd = -1;
    QColor m_markColor = QColor(72, 80, 96);
};

} // namespace Orlenta
