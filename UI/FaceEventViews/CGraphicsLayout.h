#pragma once

#include <ZtGUI/ZtGraphicsLayout.h>

#include <QHash>

#include <deque>

class QGraphicsItem;
class QGraphicsView;

/// The column of a live picture list: the newest card on top, older ones below, at most 1001
/// cards; beyond that the oldest card is removed from the scene and deleted. Spacing and offsets
/// are the kit's.
///
/// An append costs the same whatever the count: a new card goes above the newest one and the
/// scene rectangle's top moves up with it, so no card already placed moves; the view keeps its
/// distance from the top of the list. Cards are numbered as they come, so the index of a card is
/// its number less the oldest one's.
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
    QGraphicsItem* ItemAt(int index) const override;
    /// Cards leave only as the oldest beyond the limit: answers -1 and changes nothing.
    int RemoveItem(QGraphicsItem* item) override;
    int IndexOf(QGraphicsItem* item) const override;
    int Count() const override;
    /// Oldest first.
    QList<QGraphicsItem*> Items() const override;
    /// Cards are placed as they are added: answers true and moves nothing.
    bool Relayout() override;
    /// An empty rectangle.
    QRectF ContentsRect() const override;
    /// Forgets every card; the cards stay in the scene where they are.
    void Clear() override;
    QGraphicsItem* ItemAtPoint(const QPointF& point) const override;

    /// Cards kept before the oldest is dropped.
    static constexpr int kMaxItems = 1001;

private:
    void PlaceNewest(QGraphicsItem* item);
    void ShiftAll(qreal dy);

    std::deque<QGraphicsItem*> m_items;       ///< oldest first
    QHash<QGraphicsItem*, quint64> m_numbers; ///< the number of each card, counted from 0
    quint64 m_firstNumber = 0;                ///< the oldest card's
};
