#include "FaceEventViews/QPlaybackPlayerControl.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Orlenta {

QPlaybackPlayerControl::QPlaybackPlayerControl(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(kHeight);
    if (parent)
        parent->installEventFilter(this);
    // Made first, so that the bar shows a dragged value before anyone else hears of it.
    connect(this, &QPlaybackPlayerControl::SignalStart, this, &QPlaybackPlayerControl::SetValue);
    connect(this, &QPlaybackPlayerControl::SignalValueChanged, this,
            &QPlaybackPlayerControl::SetValue);
    connect(this, &QPlaybackPlayerControl::SignalEnd, this, &QPlaybackPlayerControl::SetValue);
}

float QPlaybackPlayerControl::PosToValue(int x, int width)
{
    if (width < 1 || x < 1)
        return 0.0f;
    if (x >= width)
        return 1.0f;
    return float(x) / float(width);
}

int QPlaybackPlayerControl::SetValue(float value)
{
    if (value < 0.0f || value > 1.0f)
        return -1;
    if (m_dragging && sender() != this)
        return -1;
    m_value = value;
    update();
    return 0;
}

bool QPlaybackPlayerControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        auto* owner = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            setGeometry(0, owner->height() - height(), owner->width(), height());
            break;
        case QEvent::Show:
            show();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QPlaybackPlayerControl::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int x = std::clamp(int(w * m_value + 0.5f), 0, w);
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QColor rest(QStringLiteral("#1e2021"));
        rest.setAlpha(125);
        painter.fillRect(QRect(x, 0, w - x, height()), rest);
        painter.fillRect(QRect(0, 0, x, height()), QColor(QStringLiteral("#0569FF")));
    }
    QPainter painter(this);
    painter.drawImage(rect(), image);
}

void QPlaybackPlayerControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    const float value = PosToValue(event->pos().x(), width());
    emit SignalStart(value);
    emit SignalValueChanged(value);
}

void QPlaybackPlayerControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    emit SignalValueChanged(PosToValue(event->pos().x(), width()));
}

void QPlaybackPlayerControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    const float value = PosToValue(event->pos().x(), width());
    emit SignalValueChanged(value);
    emit SignalEnd(value);
}

void QPlaybackPlayerControl::enterEvent(QEvent*)
{
    m_hovered = true;
    update();
}

void QPlaybackPlayerControl::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

} // namespace Orlenta
