#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QFontMetrics;

/// One line of text on a card, placed inside its own cell so that it never runs into its
/// neighbours or past the card's edge.
struct CardText
{
    /// Start of the baseline.
    QPoint origin;
    /// What is drawn: the text, or its start and "…" when the cell is too narrow.
    QString shown;
    QString full;
    /// The cell: its columns, and the line's height around the baseline.
    QRect cell;
    /// Width of what is drawn.
    int width = 0;

    bool Cut() const { return shown != full; }
    /// Where the shown text lies: always inside the cell.
    QRect Drawn() const { return QRect(origin.x(), cell.top(), width, cell.height()); }

    /// text on the baseline at preferredX when it fits between preferredX and right (the first
    /// column past the cell); otherwise moved left as far as left; cut on the right with "…"
    /// when it is wider than the cell.
    static CardText Fit(const QString& text, const QFontMetrics& metrics, int preferredX,
                        int left, int right, int baseline);
    /// The full text of a cut line whose cell holds point, else fallback.
    static QString ToolTipAt(const std::vector<CardText>& texts, const QPointF& point,
                             const QString& fallback);
};
