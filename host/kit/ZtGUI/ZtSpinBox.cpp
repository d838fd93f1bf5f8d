/*
 * A spin box that reacts to the mouse wheel only while it has the focus.
 */
#include <ZtGUI/ZtSpinBox.h>

#include <QWheelEvent>

namespace ZtGUI {

ZtSpinBox::ZtSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // StrongFocus leaves out focus by wheel; otherwise a turn of the wheel could itself give the
    // focus that wheelEvent tests.
    setFocusPolicy(Qt::StrongFocus);
}

void ZtSpinBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // An ignored event goes on to the parent, so a scroll area around the box can scroll.
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

} // namespace ZtGUI
