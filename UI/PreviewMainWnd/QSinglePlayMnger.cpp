/*
 * Hosts the render surface of one grid cell and turns mouse, wheel and drop input into
 * sgnChildActive reports. A press sets the start of m_selection, moves with the left button extend
 * it, and the release closes it and clears the press state. Depending on the mode, a left drag
 * selects a range, is held within a sub-picture pane or drags the whole window to another cell.
 * The selection band is a shared top-level frame that follows the pointer by timer. Drag-enter and
 * drop go through the same classification.
 */
#include "PreviewMainWnd/QSinglePlayMnger.h"

#include "PreviewMainWnd/CFaceDetectPlayWnd.h"
#include "PreviewMainWnd/CFaceDetectWideViewWidget.h"
#include "PreviewMainWnd/CellDropRules.h"
#include "PreviewMainWnd/GridGeometry.h"
#include "PreviewMainWnd/QRegionSelDlg.h"
#include "PreviewMainWnd/SubPictureLayout.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace Orlenta {
namespace {

constexpr int kBandIntervalMs = 200;
constexpr int kDragDistance = 31;

} // namespace

QSinglePlayMnger::QSinglePlayMnger(QWidget* parent, int index)
    : QWidget(parent), m_index(index), m_playWnd(new CFaceDetectPlayWnd(this)),
      m_layoutMode(SubPictureLayout::kNoLayout), m_paneRatios(SubPictureLayout::DefaultRatios())
{
    setAcceptDrops(true);
    setMouseTracking(true);
    m_bandTimer.setInterval(kBandIntervalMs);
    connect(&m_bandTimer, &QTimer::timeout, this, &QSinglePlayMnger::OnTimerOut);
    QRegionSelDlg::Acquire();
}

QSinglePlayMnger::~QSinglePlayMnger()
{
    QRegionSelDlg::Release(this);
}

bool QSinglePlayMnger::IsWindowDrag(const QRect& selection)
{
    // QRect::width counts both edge pixels, so 31 is reached after 30 pixels to the right or down,
    // but after 32 to the left or up.
    return std::abs(selection.width()) >= kDragDistance ||
           std::abs(selection.height()) >= kDragDistance;
}

// The mode is stored even if the surface stays where it is; the result only tells whether its
// geometry changed. In mode 0 a w or h below 1 leaves the stored custom size as it was.
bool QSinglePlayMnger::FitAspectRatio(int mode, int w, int h)
{
    if (mode != 0) {
        m_customWidth = 0;
        m_customHeight = 0;
    } else if (w >= 1 && h >= 1) {
        m_customWidth = w;
        m_customHeight = h;
    }
    m_aspectMode = mode;
    const QRect target = GridGeometry::AspectRect(size(), mode, w, h);
    if (m_playWnd->geometry() == target)
        return false;
    m_playWnd->setGeometry(target);
    return true;
}

// Range selection and sub-picture selection exclude each other, so switching this on clears the
// pane state. Switching it off leaves that state alone.
void QSinglePlayMnger::SetZoomMode(bool rangeSelect, bool showFrame)
{
    m_rangeSelect = rangeSelect;
    m_showFrame = showFrame;
    if (rangeSelect) {
        m_subPictureMode = false;
        m_pressPane = -1;
        m_paneRect = QRect();
        m_layoutMode = SubPictureLayout::kNoLayout;
        for (bool& pane : m_paneSelectable)
            pane = false;
        QRegionSelDlg::Shared(1)->hide();
    }
}

void QSinglePlayMnger::SetSubPictureMode(bool on)
{
    m_subPictureMode = on;
    m_rangeSelect = false;
    m_showFrame = false;
    if (!on) {
        QRegionSelDlg::Shared(1)->hide();
        m_pressPane = -1;
    }
}

void QSinglePlayMnger::SetLayoutMode(int mode)
{
    m_layoutMode = mode;
    for (bool& pane : m_paneSelectable)
        pane = mode != SubPictureLayout::kNoLayout && mode != 0;
    hideFrames();
    m_rangeSelect = false;
    m_showFrame = false;
}

// Works on the layout already chosen. Switching off forgets it, so SetLayoutMode has to come
// before the next switch-on for panes to become selectable.
void QSinglePlayMnger::SetPaneMode(bool on)
{
    if (on) {
        for (bool& pane : m_paneSelectable)
            pane = m_layoutMode != SubPictureLayout::kNoLayout;
    } else {
        m_layoutMode = SubPictureLayout::kNoLayout;
        for (bool& pane : m_paneSelectable)
            pane = false;
        QRegionSelDlg::Shared(1)->hide();
    }
    m_rangeSelect = false;
    m_showFrame = false;
}

void QSinglePlayMnger::SetPaneSelectable(int pane, bool selectable)
{
    if (pane < 0 || pane > 3 || m_layoutMode == SubPictureLayout::kNoLayout)
        return;
    m_paneSelectable[pane] = selectable;
}

bool QSinglePlayMnger::IsPaneSelectable(int pane) const
{
    return pane >= 0 && pane <= 3 && m_paneSelectable[pane];
}

// point is in surface coordinates, as the panes are laid out in the surface's own rectangle.
// Without a chosen layout the fixed one is used; callers take a negative result as no pane.
int QSinglePlayMnger::HitSubPicture(const QPoint& point) const
{
    const int mode = m_layoutMode != SubPictureLayout::kNoLayout ? m_layoutMode : m_fixedPaneLayout;
    return SubPictureLayout::HitPane(mode, m_paneRatios.value(mode), m_playWnd->rect(), point);
}

QRect QSinglePlayMnger::SubPictureRect(int pane) const
{
    const int mode = m_layoutMode != SubPictureLayout::kNoLayout ? m_layoutMode : m_fixedPaneLayout;
    return SubPictureLayout::Panes(mode, m_paneRatios.value(mode), m_playWnd->rect()).value(pane);
}

void QSinglePlayMnger::UpdateWideView()
{
    if (m_wideView)
        m_wideView->SetViewSize(m_wideViewSmall, width(), height());
}

void QSinglePlayMnger::OnSignalAreaChanged(bool bNormal)
{
    if (m_wideView)
        m_wideViewSmall = bNormal;
}

void QSinglePlayMnger::OnSignalPositionChanged(bool) {}

void QSinglePlayMnger::report(_ActiveType type, const QVariant& userData)
{
    emit sgnChildActive(this, type, userData);
}

// The surface may be smaller than the cell, so the result can lie outside it: with the surface at
// x 89, a cell point at x 50 becomes -39.
QPoint QSinglePlayMnger::surfacePoint(const QPoint& cellPoint) const
{
    return m_playWnd->mapFrom(this, cellPoint);
}

QPoint QSinglePlayMnger::clampedToSurface(const QPoint& surface) const
{
    // The inner qMax keeps the upper bound at 0 for an empty surface, as qBound needs a minimum
    // not above the maximum.
    return QPoint(qBound(0, surface.x(), qMax(0, m_playWnd->width() - 1)),
                  qBound(0, surface.y(), qMax(0, m_playWnd->height() - 1)));
}

bool QSinglePlayMnger::bandWanted() const
{
    return (m_rangeSelect && m_showFrame) || (m_subPictureMode && m_zoomSelectable);
}

void QSinglePlayMnger::hideFrames()
{
    QRegionSelDlg::Shared(0)->hide();
    QRegionSelDlg::Shared(1)->hide();
}

void QSinglePlayMnger::endPress()
{
    m_pressed = false;
    m_pressPane = -1;
    m_insidePane = true;
}

void QSinglePlayMnger::mousePressEvent(QMouseEvent* event)
{
    const QPoint surface = surfacePoint(event->pos());
    report(ActiveMousePress, surface);
    m_selection.setTopLeft(event->pos());
    hideFrames();
    if (m_rangeSelect || m_subPictureMode) {
        m_rangeStart = event->pos();
        QRegionSelDlg* band = QRegionSelDlg::Shared(0);
        // The frame is lent to the grid, the cells' common parent. The flags are passed again
        // because setParent without them would make it an ordinary child widget instead of a
        // window. Release takes it back.
        if (parentWidget() && band->parentWidget() != parentWidget())
            band->setParent(parentWidget(), Qt::Tool | Qt::FramelessWindowHint);
    }
    if (m_subPictureMode) {
        m_pressPane = HitSubPicture(surface);
        m_insidePane = m_pressPane >= 0;
    }
    report(ActivePress, 0);
    m_pressed = true;
}

void QSinglePlayMnger::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    // A tick after the release could show the band again, so the timer has to stop here.
    m_bandTimer.stop();
    hideFrames();
    const QPoint surface = surfacePoint(event->pos());
    const QPoint clamped = clampedToSurface(surface);
    m_selection.setBottomRight(clamped);
    if (event->button() == Qt::RightButton) {
        report(ActiveRClick, surface);
    } else {
        // With a pane layout the click is moved onto the surface, so one in the margin still falls
        // on its edge.
        const bool layout = m_layoutMode != 0 && m_layoutMode != SubPictureLayout::kNoLayout;
        report(ActiveClick, layout ? clamped : surface);
        if (m_rangeSelect && m_playWnd->rect().contains(m_selection.topLeft()))
            report(ActiveRangeSelect, m_selection);
        if (m_subPictureMode) {
            const int pane = HitSubPicture(clamped);
            if (pane >= 0)
                m_paneRect = SubPictureRect(pane);
        }
    }
    report(ActiveMouseRelease, 0);
    endPress();
}

void QSinglePlayMnger::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint surface = surfacePoint(event->pos());
    report(ActiveDBClick, QPoint(qMax(0, surface.x()), qMax(0, surface.y())));
    QRegionSelDlg::Shared(1)->hide();
    // Qt sends the double click instead of the second press, and its release still follows and
    // reports a click. With m_pressed false, moving on with the button held starts no drag.
    endPress();
}

void QSinglePlayMnger::mouseMoveEvent(QMouseEvent* event)
{
    const bool leftDrag = (event->buttons() & Qt::LeftButton) && m_pressed;
    if (leftDrag && (m_rangeSelect || m_subPictureMode)) {
        QPoint pos = event->pos();
        if (m_subPictureMode && m_pressPane >= 0) {
            // The panes are in surface coordinates and pos is in cell coordinates, hence the
            // shift. The selection then cannot leave the pane it began in.
            const QRect pane = SubPictureRect(m_pressPane).translated(m_playWnd->pos());
            pos = QPoint(qBound(pane.left(), pos.x(), pane.right()),
                         qBound(pane.top(), pos.y(), pane.bottom()));
        }
        m_rangeEnd = pos;
        m_selection.setBottomRight(pos);
        setCursor(Qt::OpenHandCursor);
        report(ActiveRangeMove, m_selection);
        // start() on a running timer begins its interval again; moves less than 200 ms apart would
        // then keep it from firing.
        if (bandWanted() && !m_bandTimer.isActive())
            m_bandTimer.start();
        return;
    }
    if (!leftDrag || !m_dragDropEnabled) {
        report(ActiveMouseJustMove, m_selection);
        return;
    }
    m_selection.setBottomRight(event->pos());
    if (IsWindowDrag(m_selection))
        startWindowDrag();
}

void QSinglePlayMnger::startWindowDrag()
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(CellMime::kVideoWindow), QByteArray::number(m_index));
    // Makes this cell the drag's source, by which sourceOf later recognises it. The drag takes
    // ownership of data, and Qt deletes the drag itself.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The button is released inside the drag; the press is over once it returns.
    m_pressed = false;
    drag->exec(Qt::MoveAction);
}

void QSinglePlayMnger::OnTimerOut()
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    QRegionSelDlg* band = QRegionSelDlg::Shared(0);
    if (!rect().contains(pointer)) {
        band->hide();
        // A further drag move starts the timer again, so the band returns once the pointer is back
        // in the cell.
        m_bandTimer.stop();
        return;
    }
    const QRect area = QRect(m_rangeStart, pointer).normalized();
    if (area.width() <= 3 && area.height() <= 3) {
        band->hide();
        return;
    }
    band->SetFrameRect(QRect(mapToGlobal(area.topLeft()), area.size()));
    band->show();
    band->raise();
}

void QSinglePlayMnger::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel is 120: 240 reports 2, -120 reports -1, and a fine step of 60
    // becomes 0.
    report(ActiveWheel, event->angleDelta().y() / 120);
}

void QSinglePlayMnger::enterEvent(QEvent*)
{
    report(ActiveEnter, 0);
}

void QSinglePlayMnger::leaveEvent(QEvent*)
{
    report(ActiveLeave, 0);
}

void QSinglePlayMnger::resizeEvent(QResizeEvent*)
{
    // Voids a selection begun at the old size: mouseReleaseEvent finds the corner at -1, -1
    // outside the surface and reports no range.
    m_selection.setLeft(-1);
    m_selection.setTop(-1);
}

namespace {

DragSource sourceOf(const QObject* source, const QSinglePlayMnger* cell)
{
    if (!source)
        return DragSource::None;
    if (source == cell)
        return DragSource::ThisCell;
    const auto* other = qobject_cast<const QSinglePlayMnger*>(source);
    // The same parent means the same grid. A cell of another grid counts as OtherWidget, so its
    // window data is refused.
    if (other && other->parentWidget() == cell->parentWidget())
        return DragSource::CellOfGrid;
    return DragSource::OtherWidget;
}

} // namespace

bool QSinglePlayMnger::AcceptsDrag(const QMimeData* data, const QObject* source) const
{
    return ClassifyCellDrop(data, sourceOf(source, this), m_dragDropEnabled) != CellDrop::Refuse;
}

bool QSinglePlayMnger::HandleDrop(const QMimeData* data, const QObject* source)
{
    // WindowOrder comes back only for a source that sourceOf found to be a cell, so the cast below
    // cannot give null.
    switch (ClassifyCellDrop(data, sourceOf(source, this), m_dragDropEnabled)) {
    case CellDrop::WindowOrder:
        // The moved window is known by its cell, so its payload need not be read.
        report(ActiveChangeWndOrder,
               QPoint(qobject_cast<const QSinglePlayMnger*>(source)->GetWndIndex(), m_index));
        return true;
    case CellDrop::GroupTree:
        report(ActiveGroupTreeDrop, data->data(QLatin1String(CellMime::kGroupTree)));
        return true;
    case CellDrop::RegionTree:
        report(ActiveRegionTreeDrop, data->data(QLatin1String(CellMime::kRegionTree)));
        return true;
    case CellDrop::Refuse:
        break;
    }
    return false;
}

void QSinglePlayMnger::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted, so ignoring it here already keeps
    // dropEvent from being called.
    if (AcceptsDrag(event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QSinglePlayMnger::dropEvent(QDropEvent* event)
{
    // Accepted before the report, which may exchange or reopen windows.
    if (!AcceptsDrag(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    HandleDrop(event->mimeData(), event->source());
}

} // namespace Orlenta
