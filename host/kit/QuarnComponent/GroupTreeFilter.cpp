#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnComponent/GroupTreeFilter.h>
#include <QuarnModel/GroupTreeModel.h>

namespace QuarnComponent {

using QuarnModel::GroupTreeModel;

GroupTreeFilter::GroupTreeFilter(GroupTreeCtrl* owner)
    : QSortFilterProxyModel(owner), m_owner(owner)
{
    setRecursiveFilteringEnabled(false);
}

void GroupTreeFilter::AddDeviceBlackList(int deviceType)
{
    m_blackList.insert(deviceType);
    invalidateFilter();
}

void GroupTreeFilter::SetHideEmap(bool hide)
{
    m_hideEmap = hide;
    invalidateFilter();
}

void GroupTreeFilter::SetCheckable(bool checkable)
{
    beginResetModel();
    m_checkable = checkable;
    endResetModel();
}

Qt::CheckState GroupTreeFilter::CheckState(const QModelIndex& sourceIndex) const
{
    return m_checks.value(QPersistentModelIndex(sourceIndex), Qt::Unchecked);
}

void GroupTreeFilter::SetCheckState(const QModelIndex& sourceIndex, Qt::CheckState state)
{
    if (!sourceIndex.isValid() || CheckState(sourceIndex) == state)
        return;
    if (state == Qt::Unchecked)
        m_checks.remove(QPersistentModelIndex(sourceIndex));
    else
        m_checks.insert(QPersistentModelIndex(sourceIndex), state);
    const QModelIndex shown = mapFromSource(sourceIndex);
    if (shown.isValid())
        emit dataChanged(shown, shown, {Qt::CheckStateRole});
}

void GroupTreeFilter::ClearChecks()
{
    const auto checked = m_checks.keys();
    m_checks.clear();
    for (const QPersistentModelIndex& index : checked) {
        const QModelIndex shown = mapFromSource(index);
        if (shown.isValid())
            emit dataChanged(shown, shown, {Qt::CheckStateRole});
    }
}

bool GroupTreeFilter::IsShown(const QModelIndex& sourceIndex) const
{
    for (QModelIndex i = sourceIndex; i.isValid(); i = i.parent()) {
        if (!filterAcceptsRow(i.row(), i.parent()))
            return false;
    }
    return true;
}

Qt::ItemFlags GroupTreeFilter::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
    if (m_checkable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant GroupTreeFilter::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole) {
        if (!m_checkable)
            return QVariant();
        return int(CheckState(mapToSource(index)));
    }
    return QSortFilterProxyModel::data(index, role);
}

bool GroupTreeFilter::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return QSortFilterProxyModel::setData(index, value, role);
    if (!m_checkable || !index.isValid())
        return false;
    const bool checked = value.toInt() != Qt::Unchecked;
    SetCheckState(mapToSource(index), checked ? Qt::Checked : Qt::Unchecked);
    m_owner->OnUserChecked(index, checked);
    return true;
}

bool GroupTreeFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const int type = index.data(GroupTreeModel::NodeTypeRole).toInt();
    if (type == GroupTreeModel::EmapNode)
        return !m_hideEmap;
    if (type == GroupTreeModel::DeviceNode)
        return !m_blackList.contains(index.data(GroupTreeModel::DeviceTypeRole).toInt());
    return true;
}

} // namespace QuarnComponent
