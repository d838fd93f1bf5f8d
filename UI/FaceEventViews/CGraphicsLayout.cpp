#include "FaceEventViews/CGraphicsLayout.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>

namespace {

/// How far above the scene's origin the newest card may go before every card is moved back
/// down: well inside the view's integer scroll range, and rare enough (thousands of cards) that
/// the move costs next to nothing per card.
constexpr qreal kShiftBackAbove = 1 << 20;

} // namespace

CGraphicsLayout::CGraphicsLayout(int alignBottom, QGraphicsView* view)
    : ZtGUI::ZtGraphicsLayout(view)
{
    if (view)
        view->setAlignment(alignBottom ? Qt::AlignBottom : Qt::AlignTop);
}

CGraphicsLayout::~CGraphicsLayout()
{
    Clear();
}

int CGraphicsLayout::AppendItem(QGraphicsItem* item)
{
    return AddItem(item);
}

int CGraphicsLayout::AddItem(QGraphicsItem* item)
{
    if (!item)
        return -1;
    const int existing = IndexOf(item);
    if (existing >= 0)
        return existing;
    QGraphicsView* view = View();
    QGraphicsScene* scene = view ? view->scene() : nullptr;
    if (!scene)
        return -1;
    if (Count() >= kMaxItems) {
        QGraphicsItem* oldest = m_items.front();
        m_items.pop_front();
        m_numbers.remove(oldest);
        ++m_firstNumber;
        delete oldest; // leaves the scene
    }
    m_numbers.insert(item, m_firstNumber + m_items.size());
    m_items.push_back(item);
    if (item->scene() != scene)
        scene->addItem(item);
    PlaceNewest(item);
    return Count() - 1;
}

void CGraphicsLayout::PlaceNewest(QGraphicsItem* item)
{
    QGraphicsView* view = View();
    if (m_items.size() == 1) {
        item->setPos(LeftOffset(), TopOffset());
    } else {
        const QGraphicsItem* newer = m_items[m_items.size() - 2];
        item->setPos(LeftOffset(), newer->y() - Spacing() - item->boundingRect().height());
    }
    if (item->y() < -kShiftBackAbove)
        ShiftAll(TopOffset() - item->y());

    // The view keeps its distance from the top of the list, as if the cards below had moved.
    QScrollBar* bar = view->verticalScrollBar();
    const int fromTop = bar->value() - bar->minimum();
    const QRect viewport = view->viewport()->rect();
    const qreal rowHeight = m_items.front()->boundingRect().height() + Spacing();
    view->scene()->setSceneRect(viewport.x(), item->y() - TopOffset(), viewport.width(),
                                TopOffset() + rowHeight * m_items.size());
    bar->setValue(bar->minimum() + fromTop);
}

void CGraphicsLayout::ShiftAll(qreal dy)
{
    for (QGraphicsItem* card : m_items)
        card->moveBy(0, dy);
}

int CGraphicsLayout::InsertItem(int, QGraphicsItem*)
{
    return -1;
}

QGraphicsItem* CGraphicsLayout::ItemAt(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)] : nullptr;
}

int CGraphicsLayout::RemoveItem(QGraphicsItem*)
{
    return -1;
}

int CGraphicsLayout::IndexOf(QGraphicsItem* item) const
{
    const auto found = m_numbers.constFind(item);
    return found == m_numbers.cend() ? -1 : int(*found - m_firstNumber);
}

int CGraphicsLayout::Count() const
{
    return int(m_items.size());
}

QList<QGraphicsItem*> CGraphicsLayout::Items() const
{
    QList<QGraphicsItem*> items;
    items.reserve(Count());
    for (QGraphicsItem* item : m_items)
        items << item;
    return items;
}

bool CGraphicsLayout::Relayout()
{
    return true;
}

QRectF CGraphicsLayout::ContentsRect() const
{
    return QRectF();
}

void CGraphicsLayout::Clear()
{
    m_items.clear();
    m_numbers.clear();
    m_firstNumber = 0;
}

QGraphicsItem* CGraphicsLayout::ItemAtPoint(const QPointF& point) const
{
    QGraphicsView* view = View();
    QGraphicsScene* scene = view ? view->scene() : nullptr;
    if (!scene || m_items.empty())
        return nullptr;
    const QList<QGraphicsItem*> hits =
        scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* hit : hits) {
        if (m_numbers.contains(hit))
            return hit;
    }
    return nullptr;
}
