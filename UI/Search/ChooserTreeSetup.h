#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QWidget>

#include <cstdint>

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
/// for a null list), the model, devices draggable, only face devices shown,
/// no e-map node, check boxes.
ChooserTreeParts BuildChooserTree(QWidget* chooser, QWidget* host, ResourceManagerList* list);

/// The tree's tick signal: the ticked item takes the new state (and the tree its children's).
void TickChooserItem(QuarnComponent::GroupTreeCtrl* tree, const QModelIndex& index, bool checked);

/// What the channel choosers share: the device tree built in the form's host widget, its ticks,
/// and the signal that carries the confirmed channels.
class ChannelChooserTree : public QWidget
{
    Q_OBJECT
public:
    /// Called when the page is shown; the tree keeps itself as it is.
    void UpdateTree() {}

    /// The tree control; the page sets its geometry inside the form's host widget.
    QuarnComponent::GroupTreeCtrl* TreeCtrl() const { return m_tree; }

signals:
    void SignalGetDevChanl(QList<QPair<int64_t, int>> channels);

public slots:
    void OnGroupTreeItemChecked(const QModelIndex& index, bool checked);

protected:
    explicit ChannelChooserTree(QWidget* parent) : QWidget(parent) {}
    /// Builds the tree (BuildChooserTree) in host once the form is set up, and follows its ticks.
    void BuildTree(QWidget* host, ResourceManagerList* list);

    QuarnComponent::GroupTreeCtrl* m_tree = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
};

} // namespace Orlenta
