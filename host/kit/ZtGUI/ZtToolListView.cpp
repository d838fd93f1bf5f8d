/*
 * A vertical list of icons with text, without frame or scroll bars, that reports the row the user
 * picks. A click and an activation, for example by the Enter key, both lead to SignalClickedItem.
 * SetCurrentIndex moves the selection without sending that signal.
 */
#include <ZtGUI/ZtToolListView.h>

namespace ZtGUI {

ZtToolListView::ZtToolListView(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("ZtToolListView"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setIconSize(QSize(32, 32));
    setSpacing(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit SignalClickedItem(row(item)); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit SignalClickedItem(row(item)); });
}

int ZtToolListView::AddItem(const QIcon& icon, const QString& text, const QString& toolTip)
{
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(icon, text, this);
    item->setToolTip(toolTip);
    item->setSizeHint(QSize(37, 40));
    item->setTextAlignment(Qt::AlignCenter);
    // The item was added at the end, so with three items already there this returns 3.
    return row(item);
}

void ZtToolListView::SetCurrentIndex(int row)
{
    // Row -1 leaves no row current.
    setCurrentRow(row);
}

int ZtToolListView::CurrentIndex() const
{
    return currentRow();
}

} // namespace ZtGUI
