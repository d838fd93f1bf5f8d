#include "Search/ChooserTreeSetup.h"

#include <QuarnComponent/GroupTreeCtrl.h>

namespace Orlenta {

void SetUpChooserTree(QuarnComponent::GroupTreeCtrl* tree,
                      QuarnLogic::IDeviceManager* deviceManager, QuarnModel::GroupTreeModel* model)
{
    tree->SetDeviceManager(deviceManager);
    tree->SetModel(model);
    tree->SetDragDropMode(1);
    for (int deviceType : {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15})
        tree->AddDeviceBlackList(deviceType);
    tree->HideNodeEmap(true);
    tree->EnableCheckBox(true);
}

} // namespace Orlenta
