#pragma once

#include <ZtGUI/ZtGraphicsLayout.h>

#include <QList>

class QGraphicsItem;
class QGraphicsView;

/// The column of a live picture list: the newest card on top, older ones below, at most 1001
/// cards; beyond that the oldest card is removed from the scene and deleted. Spacing and offsets
/// are the kit's.
class CGraphicsLayout : public ZtGUI::ZtGraphicsLayout
{
    Q_OBJECT
public:
    /// The view aligns its scene to the bottom when alignBottom is non-zero, else to the top.
    CGraphicsLayout(int alignBottom, QGraphicsView* view);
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
    bool Relayout() override;
    QRectF ContentsRect() const override;
    /// Forgets the cards; they stay in the scene.
    void Clear() override;
    QGraphicsItem* ItemAtPoint(const QPointF& point) const override;

    /// Cards kept before the oldest is dropped.
    static constexpr int kMaxItems = 1001;

private:
    void PlaceItems();

    QList<QGraphicsItem*> m_items;
};
