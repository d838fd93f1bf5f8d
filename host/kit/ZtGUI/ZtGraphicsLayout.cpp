/*
 * Stacks graphics items in one vertical column in the scene of a view. The item list holds the
 * order from top to bottom, and Relayout turns it into positions and a new scene rectangle.
 * Inserting or removing an item and changing an offset or the spacing run Relayout at once. Clear
 * only empties the list: the items stay in the scene where they are.
 */
#include <ZtGUI/ZtGraphicsLayout.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

namespace ZtGUI {

ZtGraphicsLayout::ZtGraphicsLayout(QGraphicsView* view, QObject* parent)
    : QObject(parent), m_view(view)
{
}

ZtGraphicsLayout::~ZtGraphicsLayout() = default;

int ZtGraphicsLayout::AddItem(QGraphicsItem* item)
{
    return InsertItem(m_items.size(), item);
}

int ZtGraphicsLayout::InsertItem(int index, QGraphicsItem* item)
{
    if (!item)
        return -1;
    // An item already in the list keeps its place: its present index is returned and the requested
    // one is ignored.
    const int existing = m_items.indexOf(item);
    if (existing >= 0)
        return existing;
    QGraphicsScene* scene = m_view ? m_view->scene() : nullptr;
    if (!scene)
        return -1;
    // An index out of range goes to the nearest end: with 3 items, -5 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, int(m_items.size()));
    m_items.insert(index, item);
    if (item->scene() != scene)
        scene->addItem(item);
    Relayout();
    return index;
}

QGraphicsItem* ZtGraphicsLayout::ItemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

int ZtGraphicsLayout::RemoveItem(QGraphicsItem* item)
{
    if (!item || !m_items.removeOne(item))
        return -1;
    // The scene gives ownership back on removal, so the item is not deleted here.
    if (item->scene())
        item->scene()->removeItem(item);
    Relayout();
    return 0;
}

int ZtGraphicsLayout::IndexOf(QGraphicsItem* item) const
{
    return m_items.indexOf(item);
}

int ZtGraphicsLayout::Count() const
{
    return m_items.size();
}

QList<QGraphicsItem*> ZtGraphicsLayout::Items() const
{
    return m_items;
}

bool ZtGraphicsLayout::Relayout()
{
    // With a top offset of 10, spacing 5 and heights 20 and 30, the items land at 10 and 35, and y
    // ends at 70, the last spacing included.
    qreal y = m_topOffset;
    for (QGraphicsItem* item : qAsConst(m_items)) {
        item->setPos(m_leftOffset, y);
        y += item->boundingRect().height() + m_spacing;
    }
    if (m_view && m_view->scene()) {
        QRectF rect = m_view->viewport()->rect();
        // The scene is at least as high as the viewport; a shorter one would be centred by a view
        // with default alignment.
        rect.setHeight(std::max(rect.height(), y));
        m_view->scene()->setSceneRect(rect);
    }
    return true;
}

QRectF ZtGraphicsLayout::ContentsRect() const
{
    QRectF rect;
    for (QGraphicsItem* item : m_items)
        rect |= item->sceneBoundingRect();
    return rect;
}

void ZtGraphicsLayout::Clear()
{
    m_items.clear();
}

QGraphicsItem* ZtGraphicsLayout::ItemAtPoint(const QPointF& point) const
{
    QGraphicsScene* scene = m_view ? m_view->scene() : nullptr;
    if (!scene || m_items.isEmpty())
        return nullptr;
    const QList<QGraphicsItem*> hits =
        scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
    // The scene may hold other items too. Hits come topmost first, and the first one found in the
    // list wins.
    for (QGraphicsItem* hit : hits) {
        if (m_items.contains(hit))
            return hit;
    }
    return nullptr;
}

void ZtGraphicsLayout::SetSpacing(int spacing)
{
    m_spacing = spacing;
    Relayout();
}

void ZtGraphicsLayout::SetLeftOffset(int offset)
{
    m_leftOffset = offset;
    Relayout();
}

void ZtGraphicsLayout::SetTopOffset(int offset)
{
    m_topOffset = offset;
    Relayout();
}

} // namespace ZtGUI
