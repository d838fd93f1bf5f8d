/*
 * A check box that shows the pointing-hand cursor; the constructor without text delegates to the
 * other.
 */
#include <ZtGUI/ZtCheckBox.h>

namespace ZtGUI {

ZtCheckBox::ZtCheckBox(QWidget* parent) : ZtCheckBox(QString(), parent) {}

ZtCheckBox::ZtCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

} // namespace ZtGUI
