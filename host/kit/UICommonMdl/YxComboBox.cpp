/*
 * A combo box that changes its value by wheel only while it has focus.
 */
#include <UICommonMdl/YxComboBox.h>

#include <QListView>
#include <QWheelEvent>

namespace UICommonMdl {

YxComboBox::YxComboBox(QWidget* parent) : QComboBox(parent)
{
    setView(new QListView(this));
    // StrongFocus leaves out focus by wheel, which would otherwise defeat the check in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
}

void YxComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // An ignored event goes on to the parent, so a surrounding scroll area can scroll.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace UICommonMdl
