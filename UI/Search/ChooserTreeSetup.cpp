#include "Search/ChooserTreeSetup.h"

#include "Common/DeviceKinds.h"
#include "Plugin/Services/HostServices.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <UICommonMdl/CommonFun.h>

namespace Orlenta {

ChooserTreeParts BuildChooserTree(QWidget* chooser, QWidget* host, ResourceManagerList* list)
{
    UICommonMdl::CommonFun::SetStyleSheet(chooser, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
    ChooserTreeParts parts;
    parts.deviceManager = list ? GetDeviceManager(list) : nullptr;
    parts.model = new QuarnModel::GroupTreeModel(parts.deviceManager, 1, chooser);
    parts.tree = new QuarnComponent::GroupTreeCtrl(host);
    parts.tree->SetDeviceManager(parts.deviceManager);
    parts.tree->SetModel(parts.model);
    parts.tree->SetDragDropMode(1);
    for (int deviceType : DeviceKinds::HiddenFromFaceTrees())
        parts.tree->AddDeviceBlackList(deviceType);
    parts.tree->HideNodeEmap(true);
    parts.tree->EnableCheckBox(true);
    return parts;
}

void TickChooserItem(QuarnComponent::GroupTreeCtrl* tree, const QModelIndex& index, bool checked)
{
    if (QStandardItem* item = tree->GetItem(index))
        tree->UpdateSelectedState(item, checked);
}

void ChannelChooserTree::BuildTree(QWidget* host, ResourceManagerList* list)
{
    const ChooserTreeParts parts = BuildChooserTree(this, host, list);
    m_deviceManager = parts.deviceManager;
    m_tree = parts.tree;
    connect(m_tree, &QuarnComponent::GroupTreeCtrl::SignalChecked, this,
            &ChannelChooserTree::OnGroupTreeItemChecked);
}

void ChannelChooserTree::OnGroupTreeItemChecked(const QModelIndex& index, bool checked)
{
    TickChooserItem(m_tree, index, checked);
}

} // namespace Orlenta
