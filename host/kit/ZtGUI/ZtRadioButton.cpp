/*
 * A radio button with a pointing-hand cursor, set in the one constructor that the other delegates
 * to.
 */
#include <ZtGUI/ZtRadioButton.h>

namespace ZtGUI {

ZtRadioButton::ZtRadioButton(QWidget* parent) : ZtRadioButton(QString(), parent) {}

ZtRadioButton::ZtRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

} // namespace ZtGUI
