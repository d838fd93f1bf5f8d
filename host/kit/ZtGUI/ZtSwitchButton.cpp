/*
 * Paints a checkable button as a rounded track with a round knob, on the right when checked and on
 * the left when not. QAbstractButton handles the clicks and the checked state.
 */
#include <ZtGUI/ZtSwitchButton.h>

#include <QPainter>

namespace ZtGUI {

ZtSwitchButton::ZtSwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize ZtSwitchButton::sizeHint() const
{
    return QSize(36, 18);
}

void ZtSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the hinted 36 by 18 the track is 35 by 17 with radius 8.5 and the knob is 13 wide, so its
    // left edge is at 2.5 when off and at 20.5 when on.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor trackColour = isChecked() ? QColor(0x12, 0x59, 0xC3) : QColor(0x9A, 0xA2, 0xAE);
    if (!isEnabled())
        trackColour.setAlpha(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace ZtGUI
