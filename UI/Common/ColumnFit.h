#pragma once

#include <QVector>

namespace Orlenta {

/// Widths for a table's columns in a given width: a column of weight 0 gets the width it needs;
/// the others share what is left in proportion to their weights, none below what it needs. When
/// even that does not fit, every column gets what it needs (and the table scrolls).
QVector<int> FitColumnWidths(const QVector<int>& needed, const QVector<int>& weights,
                             int available);

} // namespace Orlenta
