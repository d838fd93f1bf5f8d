/*
 * Keeps 64 cells and 64 replay bars, all created once, and shows as many as the layout asks for,
 * or only one while a window is maximised. An array position is the window index, and the cell,
 * the bar and the bar-shown flag at one position belong together. Input reaches on_child_active
 * from the cells and leaves as signals, after any focus change or maximising it calls for.
 * LayoutWindows gives each shown cell its slot less a one-pixel border, in which PaintGrid draws
 * the grid lines and frames.
 */
#include "PreviewMainWnd/QWndManager.h"

#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/QInstantReplayControl.h"
#include "PreviewMainWnd/QSinglePlayMnger.h"
#include "PreviewMainWnd/WndSplitInfoMgr.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace Orlenta {
namespace {

constexpr int kBarHeight = 20;
const QColor kBackground(25, 28, 32);
const QColor kGridLine(72, 80, 96);

} // namespace

QWndManager::QWndManager(QWidget* grid, int wndCount, const SplitEntry& layout)
    : QObject(nullptr), m_grid(grid), m_wndCount(qBound(0, wndCount, kMaxVideoWnd))
{
    for (int i = 0; i < kMaxVideoWnd; ++i) {
        // The grid widget is the parent and so deletes the cells and bars; the arrays only refer
        // to them.
        auto* cell = new QSinglePlayMnger(grid, i);
        cell->hide();
        connect(cell, &QSinglePlayMnger::sgnChildActive, this, &QWndManager::on_child_active,
                Qt::DirectConnection);
        m_cells[i] = cell;
        auto* bar = new QInstantReplayControl(grid);
        bar->SetWndIndex(i);
        bar->hide();
        connect(bar, &QInstantReplayControl::sgnSeekInstantReplay, this,
                &QWndManager::sgnSeekInstantReplay);
        connect(bar, &QInstantReplayControl::sgnResumeInstantReplay, this,
                &QWndManager::sgnResumeInstantReplay);
        connect(bar, &QInstantReplayControl::sgnPauseInstantReplay, this,
                &QWndManager::sgnPauseInstantReplay);
        connect(bar, &QInstantReplayControl::sgnCloseInstantReplay, this,
                &QWndManager::sgnCloseInstantReplay);
        m_bars[i] = bar;
    }
    BuildSlotMap(layout);
    SetFocusWnd(0, true);
}

QSinglePlayMnger* QWndManager::Cell(int wnd) const
{
    return wnd >= 0 && wnd < kMaxVideoWnd ? m_cells[wnd] : nullptr;
}

QInstantReplayControl* QWndManager::Bar(int wnd) const
{
    return wnd >= 0 && wnd < kMaxVideoWnd ? m_bars[wnd] : nullptr;
}

bool QWndManager::IsReplayBarShown(int wnd) const
{
    return wnd >= 0 && wnd < kMaxVideoWnd && m_barShown[wnd];
}

void QWndManager::BuildSlotMap(const SplitEntry& layout)
{
    m_layout = WndSplitInfoMgr::Clamped(layout);
    m_slotMap = GridGeometry::BuildSlotMap(m_layout);
}

void QWndManager::SetLayout(int count, const SplitEntry& layout)
{
    // Only state changes here; the caller has to run LayoutWindows to move the widgets. The
    // maximised state is dropped without a signal.
    m_wndCount = qBound(0, count, kMaxVideoWnd);
    m_multiWnd = true;
    BuildSlotMap(layout);
}

QRect QWndManager::GetGridRect(const QRect& area, int k, int count) const
{
    return GridGeometry::GetGridRect(area, m_layout, m_slotMap, k, count);
}

void QWndManager::placeCell(int wnd, const QRect& rect)
{
    QSinglePlayMnger* cell = m_cells[wnd];
    QRect r = rect;
    if (m_barShown[wnd]) {
        // The bar takes the lowest 20 pixels of the slot. QRect's bottom is inclusive: a slot from
        // y 1 to 100 gives a cell from 1 to 80 and a bar from 81 to 100.
        r.setBottom(r.bottom() - kBarHeight);
        cell->setGeometry(r);
        cell->RefitAspectRatio();
        cell->show();
        m_bars[wnd]->setGeometry(r.left(), r.bottom() + 1, r.width(), kBarHeight);
        m_bars[wnd]->show();
        return;
    }
    cell->setGeometry(r);
    cell->RefitAspectRatio();
    cell->UpdateWideView();
    cell->show();
}

void QWndManager::LayoutWindows(const QRect& area, int wnd)
{
    if (m_multiWnd) {
        for (int i = 0; i < kMaxVideoWnd; ++i) {
            if (i < m_wndCount) {
                // One pixel is left free on each side for the lines of PaintGrid: a slot over
                // pixels 0 to 99 gets a cell over 1 to 98.
                placeCell(i, GetGridRect(area, i, m_wndCount).adjusted(1, 1, -1, -1));
            } else {
                m_cells[i]->hide();
                m_bars[i]->hide();
            }
        }
    } else {
        // -1 means the focused window. If there is none, every cell is hidden.
        const int shown = wnd == -1 ? m_focusWnd : wnd;
        for (int i = 0; i < kMaxVideoWnd; ++i) {
            if (i == shown) {
                placeCell(i, area.adjusted(1, 1, -1, -1));
            } else {
                m_cells[i]->hide();
                m_bars[i]->hide();
            }
        }
    }
    emit sgnWndReSize(-1);
}

QRegion QWndManager::FocusFrameRegion(int wnd) const
{
    if (wnd < 0 || wnd >= kMaxVideoWnd)
        return QRegion();
    // The frame runs round cell and bar together, so the bar's height is added back. The result is
    // a ring one pixel wide, so a focus change repaints the frame without the pictures inside.
    QRect rect = m_cells[wnd]->geometry();
    if (m_barShown[wnd])
        rect.setBottom(rect.bottom() + kBarHeight);
    return QRegion(rect.adjusted(-1, -1, 1, 1)) - QRegion(rect);
}

void QWndManager::repaintRegion(const QRegion& region)
{
    if (m_grid && !region.isEmpty())
        m_grid->update(region);
}

void QWndManager::SetFocusWnd(int wnd, bool selected)
{
    // While a window is maximised, no other window can take the focus.
    if (!isWnd(wnd) || !(m_multiWnd || wnd == m_focusWnd))
        return;
    if (wnd != m_focusWnd && m_focusWnd >= 0 && m_focusWnd < kMaxVideoWnd) {
        m_cells[m_focusWnd]->SetSelected(false);
        repaintRegion(FocusFrameRegion(m_focusWnd));
    }
    QSinglePlayMnger* cell = m_cells[wnd];
    if (m_multiWnd) {
        if (cell->IsSelected() == selected)
            return;
        cell->SetSelected(selected);
        const int focus = selected ? wnd : -1;
        if (focus != m_focusWnd) {
            const int old = m_focusWnd;
            // Set before the signal, so a receiver that asks for the focus gets the new one. With
            // the focus on 0, selecting 2 emits (0, 2); deselecting 2 then emits (2, -1).
            m_focusWnd = focus;
            emit sgnScreenFoucsChanged(old, focus);
        }
    } else {
        cell->SetSelected(selected);
    }
    repaintRegion(FocusFrameRegion(wnd));
}

void QWndManager::toggleMaximise(int wnd)
{
    const QRect area = m_grid ? m_grid->rect() : QRect();
    if (m_multiWnd) {
        // The flag goes first because LayoutWindows and SetFocusWnd both branch on it.
        m_multiWnd = false;
        LayoutWindows(area, wnd);
        SetFocusWnd(wnd, true);
    } else {
        m_multiWnd = true;
        LayoutWindows(area, -1);
        m_cells[wnd]->SetSelected(true);
        if (m_grid)
            m_grid->update();
    }
}

void QWndManager::RestoreMultiWnd(bool multi)
{
    if (multi == m_multiWnd || m_focusWnd < 0 || m_focusWnd >= kMaxVideoWnd)
        return;
    // Goes the way of a real double click, so sgnDBClick is emitted too, and nothing happens with
    // a window count of 1 or with m_dbClickMaximise off.
    on_child_active(m_cells[m_focusWnd], ActiveDBClick, QPoint(0, 0));
}

int QWndManager::ExchangeWnd(int src, int dst)
{
    if (!isWnd(src) || !isWnd(dst))
        return -1;
    const QRect srcRect = m_cells[src]->geometry();
    const QRect dstRect = m_cells[dst]->geometry();
    std::swap(m_cells[src], m_cells[dst]);
    std::swap(m_bars[src], m_bars[dst]);
    std::swap(m_barShown[src], m_barShown[dst]);
    // After the swap m_barShown holds each slot's new bar; the old owner's bar was the other.
    const auto slotRect = [](QRect rect, bool oldBarShown, bool newBarShown) {
        if (oldBarShown)
            rect.setBottom(rect.bottom() + kBarHeight);
        if (newBarShown)
            rect.setBottom(rect.bottom() - kBarHeight);
        return rect;
    };
    // Each rectangle is first grown to the full slot, using the flag of the bar that was there,
    // then cut for the new one. If only src had a bar and its cell ran from y 1 to 80, the new src
    // cell gets 1 to 100 and the new dst cell loses 20 pixels.
    const QRect newSrc = slotRect(srcRect, m_barShown[dst], m_barShown[src]);
    const QRect newDst = slotRect(dstRect, m_barShown[src], m_barShown[dst]);
    for (const auto& [wnd, rect] : {std::pair<int, QRect>{src, newSrc}, {dst, newDst}}) {
        QSinglePlayMnger* cell = m_cells[wnd];
        cell->setGeometry(rect);
        cell->RefitAspectRatio();
        // The widgets have changed places in the arrays, so their own index must follow, or their
        // events would name the old window.
        cell->SetWndIndex(wnd);
        QInstantReplayControl* bar = m_bars[wnd];
        bar->SetWndIndex(wnd);
        if (m_barShown[wnd])
            bar->setGeometry(rect.left(), rect.bottom(), rect.width(), kBarHeight);
    }
    // Both flags are cleared because the selection moved with the cells; a dst still selected
    // would make SetFocusWnd return early.
    m_cells[src]->SetSelected(false);
    m_cells[dst]->SetSelected(false);
    SetFocusWnd(dst, true);
    return 0;
}

void QWndManager::ShowReplayBar(int wnd, bool show)
{
    if (!isWnd(wnd))
        return;
    QSinglePlayMnger* cell = m_cells[wnd];
    QRect rect = cell->geometry();
    if (show) {
        // A second call with the bar already up must not shrink the cell again; it only resets the
        // buttons and places the bar.
        if (!m_barShown[wnd]) {
            rect.setBottom(rect.bottom() - (kBarHeight + 1));
            cell->setGeometry(rect);
            cell->RefitAspectRatio();
        }
        m_bars[wnd]->ResetButtons();
        m_bars[wnd]->setGeometry(rect.left(), rect.bottom() + 1, rect.width(), kBarHeight);
        m_bars[wnd]->show();
        m_barShown[wnd] = true;
        return;
    }
    m_bars[wnd]->hide();
    if (!m_barShown[wnd])
        return;
    // placeCell reads this flag, so it has to be cleared first to get the full slot. While another
    // window is maximised nothing is placed, since placeCell would show the hidden cell.
    m_barShown[wnd] = false;
    // The window takes its whole place again, however its bar was placed before.
    if (m_multiWnd)
        placeCell(wnd, GetGridRect(m_grid->rect(), wnd, m_wndCount).adjusted(1, 1, -1, -1));
    else if (wnd == m_focusWnd)
        placeCell(wnd, m_grid->rect().adjusted(1, 1, -1, -1));
}

void QWndManager::SetMarkedWnd(int wnd, const QColor& colour)
{
    if (wnd >= kMaxVideoWnd)
        return;
    // A negative window takes the mark away.
    m_markedWnd = wnd < 0 ? -1 : wnd;
    m_markColor = colour;
    if (m_grid)
        m_grid->update();
}

void QWndManager::ResetWndScale(int wnd)
{
    QSinglePlayMnger* cell = Cell(wnd);
    if (!cell)
        return;
    cell->PlayWnd()->update();
    if (cell->AspectMode() == 0 && cell->FitAspectRatio(1, 0, 0))
        emit sgnWndReSize(wnd);
}

void QWndManager::PaintGrid(QPainter* painter) const
{
    const QRect area = m_grid->rect();
    painter->setPen(kBackground);
    painter->setBrush(kBackground);
    painter->drawRect(area);
    painter->setBrush(Qt::NoBrush);
    // Without a selected focus window only the background is drawn, no grid lines.
    if (!isWnd(m_focusWnd) || !m_cells[m_focusWnd]->IsSelected())
        return;
    const auto outline = [this, &area](int wnd) {
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so the outline is shortened to stay inside the slot.
        return GetGridRect(area, wnd, m_wndCount).adjusted(0, 0, -1, -1);
    };
    if (!m_multiWnd) {
        painter->setPen(m_focusColor);
        painter->drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    painter->setPen(kGridLine);
    for (int i = 0; i < m_wndCount; ++i)
        painter->drawRect(outline(i));
    painter->setPen(m_focusColor);
    painter->drawRect(outline(m_focusWnd));
    // Drawn last, so on the focused window the mark's colour covers the focus frame. A maximised
    // window shows no mark.
    if (m_markedWnd >= 0 && m_markedWnd < m_wndCount) {
        painter->setPen(QPen(m_markColor, 1, Qt::SolidLine));
        painter->drawRect(outline(m_markedWnd));
    }
}

void QWndManager::on_child_active(QSinglePlayMnger* child, _ActiveType child_event,
                                  const QVariant& userData)
{
    if (!child || int(child_event) < 0 || int(child_event) >= kActiveTypeCount)
        return;
    const int index = child->GetWndIndex();
    const QPoint point = userData.toPoint();
    const QRect rect = userData.toRect();
    switch (child_event) {
    case ActivePress:
        if (m_multiWnd)
            SetFocusWnd(index, true);
        break;
    case ActiveClick:
        emit sgnClick(index, point.x(), point.y());
        break;
    case ActiveDBClick:
        // With one window there is nothing to maximise, and sgnDBClick is not sent either.
        if (m_wndCount == 1 || !m_dbClickMaximise || index < 0 || index >= kMaxVideoWnd)
            break;
        toggleMaximise(index);
        emit sgnDBClick(index, point.x(), point.y());
        break;
    case ActiveRClick:
        emit sgnRClick(index, point.x(), point.y());
        break;
    case ActiveEnter:
        emit sgnEnterEvent(index);
        break;
    case ActiveLeave:
        emit sgnLeaveEvent(index);
        break;
    case ActiveWndDrop:
        // Window data from another widget is refused by the cell before it reaches here.
        break;
    case ActiveGroupTreeDrop:
    case ActiveRegionTreeDrop:
        // sgnAcceptDropEvent carries no window index, so the focus must be on the drop target
        // before it goes out.
        SetFocusWnd(index, true);
        emit sgnAcceptDropEvent(userData.toByteArray(), child_event == ActiveGroupTreeDrop ? 1 : 2);
        break;
    case ActiveChangeWndOrder:
        // The point carries two window indices, source and target, not a position. Nothing is
        // exchanged here.
        emit sgnChangeWndOrder(point.x(), point.y());
        break;
    case ActiveWheel:
        emit sgnOnMouseWheel(index, userData.toInt());
        break;
    case ActiveRangeSelect:
    case ActiveRangeSelect2:
        SetFocusWnd(index, true);
        // Bit 0x100 tells the second kind of selection from the first: window 3 is sent as 3 or as
        // 259.
        emit sgnRangeSelect((index & 0xFF) + (child_event == ActiveRangeSelect2 ? 0x100 : 0),
                            rect.left(), rect.top(), rect.right(), rect.bottom());
        break;
    case ActiveRangeMove:
        emit sgnMouseMove(index, rect.left(), rect.top(), rect.right(), rect.bottom());
        break;
    case ActiveMousePress:
        emit sgnMousePressEvent(index, point.x(), point.y());
        break;
    case ActiveMouseRelease:
        emit sgnMouseReleaseEvent(index);
        break;
    case ActiveMouseJustMove:
        emit sgnMouseJustMove(index, rect.left(), rect.top(), rect.right(), rect.bottom());
        break;
    }
}

} // namespace Orlenta
