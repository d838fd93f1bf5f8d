#include <QuarnModel/ACSUserDataManager.h>
#include <QuarnModel/DepTreeModel.h>

#include <QHash>

namespace QuarnModel {

DepTreeModel::DepTreeModel(int treeType, QObject* parent)
    : QStandardItemModel(parent), m_treeType(treeType)
{
}

void DepTreeModel::SetUserManager(ACSUserDataManager* manager)
{
    m_manager = manager;
}

void DepTreeModel::InitDepTree(bool)
{
    clear();
    if (!m_manager)
        return;
    QHash<unsigned long, QStandardItem*> items;
    for (const _DepartmentnodeInfo& dep : m_manager->GetDepartments()) {
        auto* item = new QStandardItem(dep.Name());
        item->setData(QVariant::fromValue<qulonglong>(dep.ulDepID), IdRole);
        item->setEditable(false);
        QStandardItem* parent = items.value(dep.ulParentID, nullptr);
        (parent ? parent : invisibleRootItem())->appendRow(item);
        items.insert(dep.ulDepID, item);
    }
}

bool DepTreeModel::GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& info) const
{
    info = _DepartmentnodeInfo();
    if (!m_manager || !index.isValid() || index.model() != this)
        return false;
    return m_manager->GetDepartmentByDepID(index.data(IdRole).toULongLong(), info);
}

} // namespace QuarnModel
