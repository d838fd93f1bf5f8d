#pragma once

#include <QVector>

#include <functional>

class QTreeView;

namespace Orlenta {

/// The width a header section needs for the title of column, as the view's style draws it.
int HeaderTitleWidth(const QTreeView* view, int column);

/// The text margins the item delegate keeps in a cell of view, plus air pixels.
int CellTextMargins(const QTreeView* view, int air);

/// Gives the view's shown columns the widths `FitColumnWidths` finds for its viewport: weights
/// says how the columns share what is left, needed(column) what each needs.
void FitTableColumns(QTreeView* view, const QVector<int>& weights,
                     const std::function<int(int)>& needed);

} // namespace Orlenta
