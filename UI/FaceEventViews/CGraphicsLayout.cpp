#include "FaceEventViews/CGraphicsLayout.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

CGraphicsLayout::CGraphicsLayout(int alignBottom, QGraphicsView* view)
    : ZtGUI::ZtGraphicsLayout(view)
{
    if (view)
        view->setAlignment(alignBottom ? Qt::AlignBottom : Qt::AlignTop);
}

CGraphicsLayout::~CGraphicsLayout()
{
    m_items.clear();
}

int CGraphicsLayout::AppendItem(QGraphicsItem* item)
{
    return AddItem(item);
}

int CGraphicsLayout::AddItem(QGraphicsItem* item)
{
    if (!item)
        return -1;
    const int existing = m_items.indexOf(item);
    if (existing >= 0)
        return existing;
    QGraphicsScene* scene = View() ? View()->scene() : nullptr;
    if (!scene)
        return -1;
    if (m_items.size() >= kMaxItems) {
        QGraphicsItem* oldest = m_items.takeFirst();
        if (oldest->scene())
            oldest->scene()->removeItem(oldest);
        delete oldest;
    }
    m_items.append(item);
    if (item->scene() != scene)
        scene->addItem(item);
    PlaceItems();
    return IndexOf(item);
}

void CGraphicsLayout::PlaceItems()
{
    QGraphicsView* view = View();
    const QRect viewport = view->viewport()->rect();
    QRectF sceneRect(viewport);
    const qreal rowHeight = m_items.first()->boundingRect().height() + Spacing();
    sceneRect.setHeight(TopOffset() + rowHeight * m_items.size());
    view->scene()->setSceneRect(sceneRect);

    QGraphicsItem* newer = m_items.last();
    newer->setPos(viewport.x() + LeftOffset(), TopOffset());
    for (int i = m_items.size() - 2; i >= 0; --i) {
        QGraphicsItem* item = m_items.at(i);
        item->setPos(LeftOffset(), newer->y() + newer->boundingRect().height() + Spacing());
        newer = item;
    }
}

int CGraphicsLayout::InsertItem(int, QGraphicsItem*)
{
    return -1;
}

QGraphicsItem* CGraphicsLayout::ItemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

int CGraphicsLayout::RemoveItem(QGraphicsItem*)
{
    return -1;
}

int CGraphicsLayout::IndexOf(QGraphicsItem* item) const
{
    return m_items.indexOf(item);
}

int CGraphicsLayout::Count() const
{
    return m_items.size();
}

QList<QGraphicsItem*> CGraphicsLayout::Items() const
{
    return m_items;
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
}

QGraphicsItem* CGraphicsLayout::ItemAtPoint(const QPointF& point) const
{
    QGraphicsScene* scene = View() ? View()->scene() : nullptr;
    if (!scene || m_items.isEmpty())
        return nullptr;
    const QList<QGraphicsItem*> hits =
        scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* hit : hits) {
        if (m_items.contains(hit))
            return hit;
    }
    return nullptr;
}
