#include "Common/TableColumnFit.h"

#include "Common/ColumnFit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

namespace Orlenta {

int HeaderTitleWidth(const QTreeView* view, int column)
{
    const QHeaderView* header = view->header();
    QStyleOptionHeader title;
    title.initFrom(header);
    title.section = column;
    title.text = view->model()->headerData(column, Qt::Horizontal).toString();
    return view->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &title, QSize(), header)
        .width();
}

int CellTextMargins(const QTreeView* view, int air)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + air;
}

void FitTableColumns(QTreeView* view, const QVector<int>& weights,
                     const std::function<int(int)>& needed)
{
    const int count = weights.size();
    QVector<int> need(count, 0);
    QVector<int> shares(count, 0);
    for (int c = 0; c < count; ++c) {
        if (view->isColumnHidden(c))
            continue;
        need[c] = needed(c);
        shares[c] = weights[c];
    }
    const QVector<int> widths = FitColumnWidths(need, shares, view->viewport()->width());
    for (int c = 0; c < count; ++c) {
        if (!view->isColumnHidden(c))
            view->setColumnWidth(c, widths[c]);
    }
}

} // namespace Orlenta
