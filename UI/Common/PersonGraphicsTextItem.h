#pragma once

#include <QGraphicsTextItem>
#include <QString>

#include <cstdint>

class QFontMetrics;

namespace Orlenta {

/// A one-line text item that shows its text cut with an ellipsis on the right to a maximum
/// width: it starts with the full text and cuts it, in its own font, before it draws; when the
/// text is cut, the full text is the tool tip. The owner sets the font, the
/// default text colour, the position and the visibility.
class PersonGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    PersonGraphicsTextItem(const QString& text, QGraphicsItem* parent, int maxWidth);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// text cut on the right, on one line, so that it fits maxWidth pixels of metrics.
    static QString ElideOneLine(const QString& text, const QFontMetrics& metrics, int maxWidth);

private:
    /// Shows the full text cut to the width in the item's font; the tool tip follows.
    void elideToWidth();

    QString m_fullText;
    QString m_shownText;
    int32_t m_maxWidth = 0;
};

} // namespace Orlenta
