#include "Common/PersonGraphicsTextItem.h"

#include <QCursor>
#include <QFontMetrics>

namespace Orlenta {

PersonGraphicsTextItem::PersonGraphicsTextItem(const QString& text, QGraphicsItem* parent,
                                               int maxWidth)
    : QGraphicsTextItem(text, parent), m_fullText(text), m_shownText(text), m_maxWidth(maxWidth)
{
    setCursor(Qt::ArrowCursor);
}

QString PersonGraphicsTextItem::ElideOneLine(const QString& text, const QFontMetrics& metrics,
                                             int maxWidth)
{
    return metrics.elidedText(text, Qt::ElideRight, maxWidth, Qt::TextSingleLine);
}

void PersonGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                   QWidget* widget)
{
    // The owner sets the font after construction; eliding before drawing keeps even the first
    // frame inside the width.
    elideToWidth();
    QGraphicsTextItem::paint(painter, option, widget);
}

void PersonGraphicsTextItem::elideToWidth()
{
    // Measured with the item's own font: that is the font the text is drawn in, whatever font
    // the view's painter carries.
    const QString elided = ElideOneLine(m_fullText, QFontMetrics(font()), m_maxWidth);
    if (elided == m_shownText)
        return;
    m_shownText = elided;
    setPlainText(elided);
    setToolTip(elided == m_fullText ? QString() : m_fullText);
}

} // namespace Orlenta
