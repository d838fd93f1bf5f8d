#pragma once

#include <ZtGUI/ZtGraphicsLayout.h>

#include <QGraphicsObject>
#include <QList>
#include <QPair>
#include <QPointer>

class QGraphicsItem;
class QGraphicsView;

/// The column of a live picture list: the newest card on top, older ones below, at most 1001
/// cards; beyond that the oldest card is removed from the scene and deleted. The kit keeps the
/// cards, oldest first; spacing and offsets are the kit's.
///
/// An append costs the same at any length: every card hangs at a fixed place under one column
/// item, each new card above the one before, and the column moves down by the new card's row so
/// that the newest card always sits at the top of the scene. Nothing else is moved. The cards
/// hang in groups of a few dozen under the column: Qt renumbers an item's children after the
/// first of them has gone, so no child list is allowed to grow with the list.
class CGraphicsLayout : public ZtGUI::ZtGraphicsLayout
{
    Q_OBJECT
public:
    /// The view aligns its scene to the bottom when alignBottom is non-zero, else to the top.
    CGraphicsLayout(int alignBottom, QGraphicsView* view);
    /// Forgets the cards; they stay in the scene.
    ~CGraphicsLayout() override;

    /// Appends a card (see AddItem).
    int AppendItem(QGraphicsItem* item);

    /// Answers the card's index; an item already in the list answers its index and changes
    /// nothing; -1 for null or when the view has no scene.
    int AddItem(QGraphicsItem* item) override;
    /// Cards are only appended: answers -1 and changes nothing.
    int InsertItem(int index, QGraphicsItem* item) override;
    /// Cards leave only as the oldest beyond the limit: answers -1 and changes nothing.
    int RemoveItem(QGraphicsItem* item) override;
    /// Cards are placed as they are added: answers true and moves nothing.
    bool Relayout() override;
    /// An empty rectangle.
    QRectF ContentsRect() const override;
    /// Forgets the cards; they stay in the scene where they are, and the next card starts a new
    /// column.
    void Clear() override;

    /// Cards kept before the oldest is dropped.
    static constexpr int kMaxItems = 1001;

private:
    /// Makes a column in scene when there is none there yet (or the scene dropped it); the
    /// list then starts empty.
    void UseColumnOf(QGraphicsScene* scene);
    /// The group the next card goes into: a new one when the newest is full.
    QGraphicsItem* GroupForNewCard();
    void DropOldest();

    QPointer<QGraphicsObject> m_column;
    /// The groups under the column, oldest first, with the number of cards each holds.
    QList<QPair<QGraphicsItem*, int>> m_groups;
    /// Top of the newest card in the column's coordinates.
    qreal m_newestTop = 0;
};
