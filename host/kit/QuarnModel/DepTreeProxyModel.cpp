#include <QuarnModel/DepTreeProxyModel.h>

namespace QuarnModel {

DepTreeProxyModel::DepTreeProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

void DepTreeProxyModel::Search(const QString& text)
{
    m_text = text;
    invalidateFilter();
}

bool DepTreeProxyModel::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (m_text.isEmpty())
        return true;
    // A department under a match shows too, so the chosen branch keeps its children.
    for (QModelIndex at = parent; at.isValid(); at = at.parent()) {
        if (at.data().toString().contains(m_text, Qt::CaseInsensitive))
            return true;
    }
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    return index.data().toString().contains(m_text, Qt::CaseInsensitive);
}

} // namespace QuarnModel
