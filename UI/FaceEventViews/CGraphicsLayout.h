#pragma once

#include <ZtGUI/ZtGraphicsLayout.h>

class QGraphicsItem;
class QGraphicsView;

/// The column of a live picture list: the newest card on top, older ones below, at most 1001
/// cards; beyond that the oldest card is removed from the scene and deleted. The kit keeps the
/// cards, oldest first; spacing and offsets are the kit's.
class CGraphicsLayout : public ZtGUI::ZtGraphicsLayout
{
    Q_OBJECT
public:
    /// The view aligns its scene to the bottom when alignBottom is non-zero, else to the top.
    CGraphicsLayout(int alignBottom, QGraphicsView* view);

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

    /// Cards kept before the oldest is dropped.
    static constexpr int kMaxItems = 1001;

private:
    void PlaceItems();
};
