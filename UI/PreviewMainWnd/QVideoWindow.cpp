/*
 * Puts a widget face on the grid manager: it builds the manager with a split layout, passes the
 * manager's signals on as its own, and turns calls with a window index into calls on that window's
 * cell or replay bar. The settings live in the cells and bars, so they outlast a change of layout
 * and travel with a cell when two windows are exchanged. Resize and paint events go to the
 * manager, which does the placing and drawing. A layout change needs a relayout after it, because
 * the manager's SetLayout moves no widgets.
 */
#include "PreviewMainWnd/QVideoWindow.h"

#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/GridGeometry.h"
#include "PreviewMainWnd/QInstantReplayControl.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/QWndManager.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <QPainter>

namespace Orlenta {
namespace {

// Index into the split list of WndSplitInfoMgr, not a window count.
constexpr int kFourWindowLayout = 1;

} // namespace

QVideoWindow::QVideoWindow(QWidget* parent, int wndCount)
    : QWidget(parent, Qt::FramelessWindowHint), m_splitInfo(std::make_unique<WndSplitInfoMgr>())
{
    m_splitInfo->LoadSplitFile("WndSplit.xml");
    // The split file must be loaded first, as the manager takes its starting layout from it. The
    // manager creates its cells and bars as children of this widget.
    m_manager = std::make_unique<QWndManager>(this, wndCount,
                                              m_splitInfo->NormalSplit().split[kFourWindowLayout]);
    QWndManager* m = m_manager.get();
    // Connected only after the manager is built, so a focus change it emits in its constructor is
    // not passed on.
    connect(m, &QWndManager::sgnScreenFoucsChanged, this, &QVideoWindow::sgnScreenFoucsChanged);
    connect(m, &QWndManager::sgnClick, this, &QVideoWindow::sgnClick);
    connect(m, &QWndManager::sgnRClick, this, &QVideoWindow::sgnRClick);
    connect(m, &QWndManager::sgnDBClick, this, &QVideoWindow::sgnDBClick);
    connect(m, &QWndManager::sgnEnterEvent, this, &QVideoWindow::sgnEnterEvent);
    connect(m, &QWndManager::sgnLeaveEvent, this, &QVideoWindow::sgnLeaveEvent);
    connect(m, &QWndManager::sgnWndReSize, this, &QVideoWindow::sgnWndReSize);
    connect(m, &QWndManager::sgnChangeWndOrder, this, &QVideoWindow::sgnChangeWndOrder);
    connect(m, &QWndManager::sgnAcceptDropEvent, this, &QVideoWindow::sgnAcceptDropEvent);
    connect(m, &QWndManager::sgnOnMouseWheel, this, &QVideoWindow::sgnOnMouseWheel);
    connect(m, &QWndManager::sgnRangeSelect, this, &QVideoWindow::sgnRangeSelect);
    connect(m, &QWndManager::sgnMouseMove, this, &QVideoWindow::sgnMouseMove);
    connect(m, &QWndManager::sgnMouseJustMove, this, &QVideoWindow::sgnMouseJustMove);
    connect(m, &QWndManager::sgnMousePressEvent, this, &QVideoWindow::sgnMousePressEvent);
    connect(m, &QWndManager::sgnMouseReleaseEvent, this, &QVideoWindow::sgnMouseReleaseEvent);
    connect(m, &QWndManager::sgnSeekInstantReplay, this, &QVideoWindow::sgnSeekInstantReplay);
    connect(m, &QWndManager::sgnResumeInstantReplay, this, &QVideoWindow::sgnResumeInstantReplay);
    connect(m, &QWndManager::sgnPauseInstantReplay, this, &QVideoWindow::sgnPauseInstantReplay);
    connect(m, &QWndManager::sgnCloseInstantReplay, this, &QVideoWindow::sgnCloseInstantReplay);
}

// The manager goes first: the cells it connected to are children of this widget.
QVideoWindow::~QVideoWindow()
{
    m_manager.reset();
}

void QVideoWindow::relayout()
{
    // Runs after SetLayout, which has switched to grid mode; while a window is maximised,
    // SetFocusWnd would refuse any window but the focused one.
    m_manager->SetFocusWnd(0, true);
    m_manager->LayoutWindows(rect(), -1);
    update();
}

void QVideoWindow::SetWndCount(int n)
{
    m_manager->RestoreMultiWnd(true);
    // Only the count is compared: another layout with the same number of windows stays in use. A
    // negative count is refused too, after the step back to the grid.
    if (n < 0 || n > kMaxVideoWnd || n == m_manager->GetWndCount())
        return;
    m_manager->SetLayout(n, m_splitInfo->NormalSplit().split[kFourWindowLayout]);
    relayout();
}

void QVideoWindow::SetSplitInfo(const SplitEntry& layout)
{
    m_manager->RestoreMultiWnd(true);
    // The manager stores layouts clamped, so the new one is clamped before the comparison;
    // otherwise an out-of-range layout would never match and would be laid out again on each call.
    const SplitEntry next = WndSplitInfoMgr::Clamped(layout);
    if (GridGeometry::SameLayout(m_manager->GetSplitInfo(), next))
        return;
    m_manager->SetLayout(next.count, next);
    relayout();
}

void QVideoWindow::GetSplitInfo(SplitEntry& layout) const
{
    layout = m_manager->GetSplitInfo();
}

void QVideoWindow::SetFocusWnd(int wnd, bool selected)
{
    m_manager->SetFocusWnd(wnd, selected);
}

int QVideoWindow::GetFocusWnd() const
{
    return m_manager->GetFocusWnd();
}

int QVideoWindow::GetWndCount() const
{
    return m_manager->GetWndCount();
}

bool QVideoWindow::IsMultiWndMode() const
{
    return m_manager->IsMultiWndMode();
}

int QVideoWindow::ExchangeWnd(int src, int dst)
{
    return m_manager->ExchangeWnd(src, dst);
}

bool QVideoWindow::GetWndRect(int wnd, QRect& rect) const
{
    rect = QRect(0, 0, 0, 0);
    // Tested against the current count, not the 64 cells: a cell beyond the count exists but is
    // hidden, with a stale geometry.
    if (wnd < 0 || wnd >= m_manager->GetWndCount())
        return false;
    rect = m_manager->Cell(wnd)->geometry();
    return true;
}

bool QVideoWindow::GetWndPlayRect(int wnd, QRect& rect) const
{
    rect = QRect(0, 0, 0, 0);
    if (wnd < 0 || wnd >= m_manager->GetWndCount())
        return false;
    const QSinglePlayMnger* cell = m_manager->Cell(wnd);
    rect = QRect(cell->pos(), cell->PlayWnd()->size());
    return true;
}

void QVideoWindow::SetWndUpdatesEnabled(int wnd, bool enable)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->PlayWnd()->SetOwnPainting(enable);
}

void QVideoWindow::SetWndZoomMode(int wnd, bool rangeSelect, bool showFrame)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetZoomMode(rangeSelect, showFrame);
}

WId QVideoWindow::GetWndHandle(int wnd) const
{
    const QSinglePlayMnger* cell = m_manager->Cell(wnd);
    // winId() gives the surface a native window if it has none yet, so this getter can change the
    // widget.
    return cell ? cell->PlayWnd()->winId() : 0;
}

void QVideoWindow::SetWndScale(int wnd, int mode, int w, int h)
{
    QSinglePlayMnger* cell = m_manager->Cell(wnd);
    if (cell && cell->FitAspectRatio(mode, w, h))
        emit sgnWndReSize(wnd);
}

void QVideoWindow::SetAllWndScaleMode(int mode)
{
    for (int i = 0; i < kMaxVideoWnd; ++i) {
        QSinglePlayMnger* cell = m_manager->Cell(i);
        // Passing the stored custom size keeps a window's own ratio in mode 0; any other mode
        // drops it, so a later return to 0 does not bring it back. Cell() cannot give null here,
        // as the loop stays within 0 .. 63.
        cell->FitAspectRatio(mode, cell->CustomWidth(), cell->CustomHeight());
    }
    // -1 stands for all windows and goes out once, whether or not a surface changed.
    emit sgnWndReSize(-1);
}

int QVideoWindow::GetWndScaleMode(int wnd) const
{
    const QSinglePlayMnger* cell = m_manager->Cell(wnd);
    return cell ? cell->AspectMode() : 1;
}

void QVideoWindow::ShowInstantReplayBar(int wnd, bool show)
{
    m_manager->ShowReplayBar(wnd, show);
}

void QVideoWindow::SetWndFrameColor(int wnd, const QColor& colour)
{
    // One window at a time has the mark: a new call moves it and a negative index removes it.
    m_manager->SetMarkedWnd(wnd, colour);
}

void QVideoWindow::SetWndText(int wnd, const QString& text, const QColor& colour)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd)) {
        cell->PlayWnd()->SetTextColor(colour);
        cell->PlayWnd()->SetText(text);
    }
}

QString QVideoWindow::GetWndText(int wnd) const
{
    const QSinglePlayMnger* cell = m_manager->Cell(wnd);
    return cell ? cell->PlayWnd()->GetText() : QString();
}

void QVideoWindow::SetWndDragEnable(int wnd, bool enable)
{
    // A window beyond the current count is accepted too: its hidden cell keeps the setting until a
    // larger layout shows it.
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetDragDropEnabled(enable);
}

void QVideoWindow::SetWndLayoutMode(int wnd, int mode)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetLayoutMode(mode);
}

void QVideoWindow::SetWndSubPictureMode(int wnd, bool on)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetSubPictureMode(on);
}

void QVideoWindow::SetWndSubPictureFlag(int wnd, int kind)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetFixedPaneLayout(kind);
}

void QVideoWindow::SetWndZoomSelectable(int wnd, bool selectable)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetZoomSelectable(selectable);
}

void QVideoWindow::SetSubPictureSelectable(int wnd, int pane, bool selectable)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetPaneSelectable(pane, selectable);
}

void QVideoWindow::SetWndRatio(int wnd, int mode, float ratio)
{
    if (QSinglePlayMnger* cell = m_manager->Cell(wnd))
        cell->SetPaneRatio(mode, ratio);
}

float QVideoWindow::GetWndRatio(int wnd, int mode) const
{
    // The cell is not const here because GetPaneRatio goes through QMap's operator[], which
    // inserts a missing mode with 0.
    QSinglePlayMnger* cell = m_manager->Cell(wnd);
    return cell ? cell->GetPaneRatio(mode) : 0.0f;
}

void QVideoWindow::SetInstantReplayRecords(int wnd, const std::vector<InstantReplaySpan>& spans)
{
    if (QInstantReplayControl* bar = m_manager->Bar(wnd))
        bar->SetRecords(spans);
}

void QVideoWindow::SetInstantReplayPos(int wnd, uint64_t t)
{
    if (QInstantReplayControl* bar = m_manager->Bar(wnd))
        bar->SetPos(t);
}

void QVideoWindow::SetInstantReplayEndTime(int wnd, uint64_t t)
{
    if (QInstantReplayControl* bar = m_manager->Bar(wnd)) {
        bar->SetEndTime(t);
        bar->SetPos(t);
    }
}

void QVideoWindow::resizeEvent(QResizeEvent*)
{
    // With -1 a maximised window stays maximised: the manager then fills the area with the focused
    // window.
    m_manager->LayoutWindows(rect(), -1);
}

void QVideoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_manager->PaintGrid(&painter);
}

} // namespace Orlenta
