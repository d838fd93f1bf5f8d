#include "Search/ZtLabel.h"

#include <QMouseEvent>

namespace Orlenta {

ZtLabel::ZtLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

ZtLabel::ZtLabel(QWidget* parent) : QLabel(parent) {}

bool ZtLabel::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit SgnLabelClicked();
    return QLabel::event(event);
}

} // namespace Orlenta
