/*
 * Paints a plain surface in a fixed order, background, then pixmap, then text, from state that the
 * setters leave behind. Each setter stores its value and queues a repaint with update(), so
 * several calls in a row normally cost one paint. While own painting is off, the paint handler
 * draws nothing and the stored state waits.
 */
#include "PreviewMainWnd/CFaceDetectPlayWnd.h"

#include <QPainter>
#include <QTextOption>

namespace Orlenta {

CFaceDetectPlayWnd::CFaceDetectPlayWnd(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The renderer paints the whole surface; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CFaceDetectPlayWnd::SetText(const QString& text)
{
    m_text = text;
    m_showText = true;
    m_ownPainting = true;
    setUpdatesEnabled(true);
    update();
}

void CFaceDetectPlayWnd::ClearText()
{
    m_text.clear();
    update();
}

void CFaceDetectPlayWnd::SetTextColor(const QColor& colour)
{
    m_textColor = colour;
    m_showText = true;
    m_ownPainting = true;
    setUpdatesEnabled(true);
    update();
}

void CFaceDetectPlayWnd::SetBackgroundColor(const QColor& colour)
{
    m_background = colour;
    update();
}

void CFaceDetectPlayWnd::SetPixmap(const QPixmap& pixmap, bool stretch)
{
    m_pixmap = pixmap;
    m_stretchPixmap = stretch;
    update();
}

void CFaceDetectPlayWnd::SetOwnPainting(bool on)
{
    m_ownPainting = on;
    update();
}

void CFaceDetectPlayWnd::paintEvent(QPaintEvent*)
{
    if (!m_ownPainting)
        return;
    QPainter painter(this);
    painter.setPen(m_background);
    painter.fillRect(rect(), m_background);
    if (!m_pixmap.isNull()) {
        if (m_stretchPixmap) {
            painter.drawPixmap(rect(), m_pixmap);
        } else {
            QRect target(QPoint(), m_pixmap.size());
            target.moveCenter(rect().center());
            painter.drawPixmap(target, m_pixmap);
        }
    }
    if (m_showText) {
        QFont textFont = font();
        // The font follows the surface: a height of 240 gives 20 points. Below 12 the division
        // gives 0, which QFont does not accept, hence the lower bound of 1.
        textFont.setPointSize(qMax(1, height() / 12));
        painter.setFont(textFont);
        painter.setPen(m_textColor);
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.drawText(QRectF(rect()), m_text, option);
        // Once the text is empty, the flag drops after this pass, and later paints skip the text
        // until SetText or SetTextColor raises it again.
        if (m_text.isEmpty())
            m_showText = false;
    }
}

} // namespace Orlenta
