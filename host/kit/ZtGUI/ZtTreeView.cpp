/*
 * Reports a mouse press on an item together with the button used; a press on empty space sends
 * nothing.
 */
#include <ZtGUI/ZtTreeView.h>

#include <QMouseEvent>

namespace ZtGUI {

ZtTreeView::ZtTreeView(QWidget* parent) : QTreeView(parent) {}

void ZtTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so slots of SignalClicked see the selection as the press has left
    // it.
    QTreeView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalClicked(index, int(event->button()));
}

} // namespace ZtGUI
