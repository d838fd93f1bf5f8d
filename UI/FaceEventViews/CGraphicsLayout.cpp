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

int CGraphicsLayout::AppendItem(QGraphicsItem* item)
{
    return AddItem(item);
}

int CGraphicsLayout::AddItem(QGraphicsItem* item)
{
    const int before = Count();
    const int index = ZtGUI::ZtGraphicsLayout::InsertItem(before, item);
    if (index < 0 || Count() == before)
        return index;
    if (Count() > kMaxItems) {
        QGraphicsItem* oldest = ItemAt(0);
        ZtGUI::ZtGraphicsLayout::RemoveItem(oldest);
        delete oldest;
    }
    PlaceItems();
    return IndexOf(item);
}

void CGraphicsLayout::PlaceItems()
{
    QGraphicsView* view = View();
    const QRect viewport = view->viewport()->rect();
    QRectF sceneRect(viewport);
    const QList<QGraphicsItem*> items = Items();
    const qreal rowHeight = items.first()->boundingRect().height() + Spacing();
    sceneRect.setHeight(TopOffset() + rowHeight * items.size());
    view->scene()->setSceneRect(sceneRect);

    QGraphicsItem* newer = items.last();
    newer->setPos(viewport.x() + LeftOffset(), TopOffset());
    for (int i = items.size() - 2; i >= 0; --i) {
        QGraphicsItem* item = items.at(i);
        item->setPos(LeftOffset(), newer->y() + newer->boundingRect().height() + Spacing());
        newer = item;
    }
}

int CGraphicsLayout::InsertItem(int, QGraphicsItem*)
{
    return -1;
}

int CGraphicsLayout::RemoveItem(QGraphicsItem*)
{
    return -1;
}

bool CGraphicsLayout::Relayout()
{
    return true;
}

QRectF CGraphicsLayout::ContentsRect() const
{
    return QRectF();
}
