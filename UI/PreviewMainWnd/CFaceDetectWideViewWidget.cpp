#include "PreviewMainWnd/CFaceDetectWideViewWidget.h"

#include "Common/SkinPicture.h"

#include <QMouseEvent>
#include <QPainter>

using Orlenta::SkinPicture::Theme;

CFaceDetectWideViewWidget::CFaceDetectWideViewWidget(QWidget* parent)
    : QWidget(parent), m_area(Theme(QStringLiteral("real/EagleEyeArea.png"))),
      m_shrinkCorner(Theme(QStringLiteral("real/ShrinkEagleEye.png"))),
      m_expandIcon(Theme(QStringLiteral("real/ExpandEagleEye.png"))),
      m_areaModeOff(Theme(QStringLiteral("real/wideview_1.png"))),
      m_areaModeOn(Theme(QStringLiteral("real/wideview_2.png")))
{
}

void CFaceDetectWideViewWidget::SetViewSize(bool small, int width, int height)
{
    m_logicalWidth = small ? width / 2 : width;
    m_logicalHeight = small ? height / 4 : height / 2;
    if (!m_shrunk)
        resize(m_logicalWidth, m_logicalHeight);
    emit SignalPositionChanged(m_shrunk);
}

bool CFaceDetectWideViewWidget::InCorner(const QSize& widget, Corner corner, const QSize& triangle,
                                         const QPoint& point)
{
    if (triangle.width() < 1 || triangle.height() < 1)
        return false;
    const int dx = corner == TopLeft ? point.x() : widget.width() - point.x();
    const int dy = corner == BottomRight ? widget.height() - point.y() : point.y();
    if (dx < 0 || dy < 0)
        return false;
    return qint64(dx) * triangle.height() + qint64(dy) * triangle.width() <
           qint64(triangle.width()) * triangle.height();
}

QRect CFaceDetectWideViewWidget::ClippedSelection(const QPoint& a, const QPoint& b,
                                                  const QSize& widget)
{
    const auto clip = [&widget](const QPoint& p) {
        return QPoint(qBound(0, p.x(), qMax(0, widget.width() - 2)),
                      qBound(0, p.y(), qMax(0, widget.height() - 2)));
    };
    return QRect(clip(a), clip(b)).normalized();
}

QRect CFaceDetectWideViewWidget::CentredSelection(const QRect& rect, const QPoint& point,
                                                  const QSize& widget)
{
    QRect moved = rect;
    moved.moveCenter(point);
    moved.moveLeft(qBound(0, moved.left(), qMax(0, widget.width() - 1 - moved.width())));
    moved.moveTop(qBound(0, moved.top(), qMax(0, widget.height() - 1 - moved.height())));
    return moved;
}

void CFaceDetectWideViewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->pos();
    m_lastPoint = event->pos();
}

void CFaceDetectWideViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_lastPoint = event->pos();
    m_selection = ClippedSelection(m_pressPoint, m_lastPoint, size());
    update();
}

void CFaceDetectWideViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->pos();
    if (point == m_pressPoint)
        m_selection = CentredSelection(m_selection, point, size());
    else
        m_selection = ClippedSelection(m_pressPoint, point, size());
    update();
    if (m_shrunk) {
        if (InCorner(size(), TopLeft, m_shrinkCorner.size(), point)) {
            m_shrunk = false;
            resize(m_logicalWidth, m_logicalHeight);
            emit SignalPositionChanged(false);
        }
        return;
    }
    if (InCorner(size(), BottomRight, m_shrinkCorner.size(), point)) {
        m_shrunk = true;
        resize(m_expandIcon.size());
        emit SignalPositionChanged(true);
    } else if (InCorner(size(), TopRight, m_areaModeOff.size(), point)) {
        m_areaMode = !m_areaMode;
        emit SignalAreaChanged(m_areaMode);
    }
}

void CFaceDetectWideViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_shrunk) {
        painter.drawPixmap(rect(), m_expandIcon);
        return;
    }
    painter.drawPixmap(rect(), m_area);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(m_selection);
    painter.drawPixmap(width() - m_shrinkCorner.width(), height() - m_shrinkCorner.height(),
                       m_shrinkCorner);
    const QPixmap& areaCorner = m_areaMode ? m_areaModeOn : m_areaModeOff;
    painter.drawPixmap(width() - areaCorner.width(), 0, areaCorner);
}
