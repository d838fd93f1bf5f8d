#include "FaceEventViews/CGraphicsLayout.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

constexpr int kGroupSize = 32;

/// Carries cards (or groups of them); draws nothing.
class CardColumn : public QGraphicsObject
{
public:
    explicit CardColumn(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent)
    {
        setFlag(ItemHasNoContents);
    }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    /// Makes the column a group whose cards are clipped to the place they take, so that a paint
    /// of a part of the list passes over every group outside it without looking at its cards.
    /// The scene looks at the place of items with contents only: the group's (empty) paint is
    /// what that costs.
    void ClipToCards()
    {
        setFlag(ItemHasNoContents, false);
        setFlag(ItemClipsChildrenToShape);
    }
    /// Widens the group's place by a card just put into it.
    void Take(const QGraphicsItem* card)
    {
        prepareGeometryChange();
        m_bounds |= card->mapRectToParent(card->boundingRect());
    }

private:
    QRectF m_bounds;
};

/// Takes the item out of its scene at once and frees it when the event loop comes round, so that
/// an append does not pay for freeing a card made a thousand appends ago.
void dispose(QGraphicsItem* item)
{
    if (QGraphicsScene* scene = item->scene())
        scene->removeItem(item);
    if (auto* object = dynamic_cast<QObject*>(item))
        object->deleteLater();
    else
        delete item;
}

} // namespace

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
    if (m_column && item->parentItem() && item->parentItem()->parentItem() == m_column)
        return IndexOf(item);
    QGraphicsView* view = View();
    QGraphicsScene* scene = view ? view->scene() : nullptr;
    if (!scene)
        return -1;
    UseColumnOf(scene);
    if (m_items.size() >= kMaxItems)
        DropOldest();
    QGraphicsItem* group = GroupForNewCard();

    const bool first = m_items.isEmpty();
    const qreal row = item->boundingRect().height() + Spacing();
    m_newestTop = first ? 0 : m_newestTop - row;
    item->setPos(LeftOffset(), m_newestTop);
    m_items.append(item);
    item->setParentItem(group);
    static_cast<CardColumn*>(group)->Take(item);
    m_column->setPos(0, TopOffset() - m_newestTop);

    QRectF sceneRect(view->viewport()->rect());
    const qreal oldestRow = m_items.first()->boundingRect().height() + Spacing();
    sceneRect.setHeight(TopOffset() + oldestRow * m_items.size());
    scene->setSceneRect(sceneRect);
    return m_items.size() - 1;
}

void CGraphicsLayout::UseColumnOf(QGraphicsScene* scene)
{
    if (m_column && m_column->scene() == scene)
        return;
    // The cards of a cleared or replaced scene are gone with their column.
    m_items.clear();
    m_groups.clear();
    // Moving the column moves every card; a BSP index would file each of them again.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_column = new CardColumn;
    scene->addItem(m_column);
}

QGraphicsItem* CGraphicsLayout::GroupForNewCard()
{
    if (m_groups.isEmpty() || m_groups.last().second == kGroupSize) {
        auto* group = new CardColumn(m_column);
        group->ClipToCards();
        m_groups.append({group, 0});
    }
    ++m_groups.last().second;
    return m_groups.last().first;
}

void CGraphicsLayout::DropOldest()
{
    dispose(m_items.takeFirst());
    if (--m_groups.first().second == 0)
        dispose(m_groups.takeFirst().first);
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

void CGraphicsLayout::Clear()
{
    m_items.clear();
    m_groups.clear();
    m_column = nullptr;
}
