#pragma once

namespace QuarnComponent {
class GroupTreeCtrl;
}
namespace QuarnLogic {
class IDeviceManager;
}
namespace QuarnModel {
class GroupTreeModel;
}

namespace Orlenta {

/// Configures a channel chooser's tree: the model, devices draggable, only face devices of types
/// 1, 2, 3 and 5 shown, no e-map node, check boxes.
void SetUpChooserTree(QuarnComponent::GroupTreeCtrl* tree,
                      QuarnLogic::IDeviceManager* deviceManager, QuarnModel::GroupTreeModel* model);

} // namespace Orlenta
