#include "FaceEventViews/CardText.h"

#include <QFontMetrics>

#include <algorithm>

CardText CardText::Fit(const QString& text, const QFontMetrics& metrics, int preferredX, int left,
                       int right, int baseline)
{
    CardText line;
    line.full = text;
    line.cell = QRect(left, baseline - metrics.ascent(), right - left,
                      metrics.ascent() + metrics.descent());
    line.shown = metrics.elidedText(text, Qt::ElideRight, right - left, Qt::TextSingleLine);
    line.width = metrics.horizontalAdvance(line.shown);
    line.origin = QPoint(std::max(left, std::min(preferredX, right - line.width)), baseline);
    return line;
}

QString CardText::ToolTipAt(const std::vector<CardText>& texts, const QPointF& point,
                            const QString& fallback)
{
    for (const CardText& line : texts) {
        if (line.Cut() && line.cell.contains(point.toPoint()))
            return line.full;
    }
    return fallback;
}
