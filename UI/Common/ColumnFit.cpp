#include "Common/ColumnFit.h"

namespace Orlenta {

QVector<int> FitColumnWidths(const QVector<int>& needed, const QVector<int>& weights, int available)
{
    QVector<int> widths = needed;
    QVector<int> elastic;
    int rest = available;
    for (int c = 0; c < needed.size(); ++c) {
        if (weights.value(c) > 0)
            elastic << c;
        else
            rest -= needed[c];
    }
    // Columns whose share would be less than they need take what they need, until every share
    // left is enough.
    bool settled = false;
    while (!settled && !elastic.isEmpty()) {
        int total = 0;
        for (int c : elastic)
            total += weights[c];
        settled = true;
        for (int i = 0; i < elastic.size(); ++i) {
            const int c = elastic[i];
            if (qint64(rest) * weights[c] / total < needed[c]) {
                rest -= needed[c];
                elastic.removeAt(i);
                settled = false;
                break;
            }
        }
        if (!settled)
            continue;
        int given = 0;
        for (int i = 0; i < elastic.size(); ++i) {
            const int c = elastic[i];
            widths[c] =
                i + 1 < elastic.size() ? int(qint64(rest) * weights[c] / total) : rest - given;
            given += widths[c];
        }
    }
    return widths;
}

} // namespace Orlenta
