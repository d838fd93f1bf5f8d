#pragma once

#include "Plugin/Services/ResourceManagerList.h"

class QModelIndex;
class QWidget;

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

/// What a channel chooser builds around the host's device tree.
struct ChooserTreeParts
{
    QuarnLogic::IDeviceManager* deviceManager = nullptr;
    QuarnModel::GroupTreeModel* model = nullptr;   ///< owned by the chooser
    QuarnComponent::GroupTreeCtrl* tree = nullptr; ///< a child of the form's host widget
};

/// Styles the chooser and builds its tree control in host: the device manager from the list (none
/// for a null list), the model, devices draggable, only face devices of types 1, 2, 3 and 5 shown,
/// no e-map node, check boxes.
ChooserTreeParts BuildChooserTree(QWidget* chooser, QWidget* host, ResourceManagerList* list);

/// The tree's tick signal: the ticked item takes the new state (and the tree its children's).
void TickChooserItem(QuarnComponent::GroupTreeCtrl* tree, const QModelIndex& index, bool checked);

} // namespace Orlenta
