/*
 * A push button with a pointing-hand cursor, set in the one constructor that the other delegates
 * to.
 */
#include <ZtGUI/ZtPushButton.h>

namespace ZtGUI {

ZtPushButton::ZtPushButton(QWidget* parent) : ZtPushButton(QString(), parent) {}

ZtPushButton::ZtPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

} // namespace ZtGUI
