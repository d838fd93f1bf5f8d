#pragma once

#include <QGraphicsView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QGraphicsItem;

namespace ZtGUI {

/// Places graphics items in a column in the scene of a view: the first item at (left offset, top
/// offset), each next one below the one before it with the spacing between. The items belong to
/// the scene; the layout only keeps their order. Derived layouts replace the placement by
/// overriding the operations below (declared in this order on purpose).
class ZtGraphicsLayout : public QObject
{
    Q_OBJECT
public:
    explicit ZtGraphicsLayout(QGraphicsView* view, QObject* parent = nullptr);
    ~ZtGraphicsLayout() override;

    /// Appends item and adds it to the view's scene. Answers its index; an item already laid out
    /// answers its index and changes nothing; -1 for null or when the view has no scene.
    virtual int AddItem(QGraphicsItem* item);
    /// Inserts item before index (clamped to 0..Count()); otherwise as AddItem.
    virtual int InsertItem(int index, QGraphicsItem* item);
    /// The item at index, or null.
    virtual QGraphicsItem* ItemAt(int index) const;
    /// Takes item out of the layout and the scene; the caller owns it then. 0, -1 when absent.
    virtual int RemoveItem(QGraphicsItem* item);
    /// The item's index, -1 when absent.
    virtual int IndexOf(QGraphicsItem* item) const;
    virtual int Count() const;
    virtual QList<QGraphicsItem*> Items() const;
    /// Places every item again (after items changed their size). Answers true.
    virtual bool Relayout();
    /// The rectangle the items cover, in scene coordinates; empty without items.
    virtual QRectF ContentsRect() const;
    /// Forgets every item; the items stay in the scene.
    virtual void Clear();
    /// Among the scene's items whose shape contains point, topmost first, the first one that is
    /// laid out here; null when none is.
    virtual QGraphicsItem* ItemAtPoint(const QPointF& point) const;

    QGraphicsView* View() const { return m_view; }
    int Spacing() const { return m_spacing; }
    int LeftOffset() const { return m_leftOffset; }
    int TopOffset() const { return m_topOffset; }
    void SetSpacing(int spacing);
    void SetLeftOffset(int offset);
    void SetTopOffset(int offset);

protected:
    int m_spacing = 6;
    int m_leftOffset = 4;
    int m_topOffset = 4;
    /// The laid-out items in their order; derived layouts that place items themselves keep it.
    QList<QGraphicsItem*> m_items;

private:
    QPointer<QGraphicsView> m_view;
};

} // namespace ZtGUI
