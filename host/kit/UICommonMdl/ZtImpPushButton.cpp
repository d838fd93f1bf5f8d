/*
 * A push button that shows the pointing-hand cursor; the constructor without text delegates to the
 * other.
 */
#include <UICommonMdl/ZtImpPushButton.h>

namespace UICommonMdl {

ZtImpPushButton::ZtImpPushButton(QWidget* parent) : ZtImpPushButton(QString(), parent) {}

ZtImpPushButton::ZtImpPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

} // namespace UICommonMdl
