#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QWidget>

#include <memory>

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

namespace Ui {
class CFaceRecognitionTree;
}

namespace Orlenta {

/// The recognition search's channel chooser: the host's device tree with check boxes; the confirm
/// button emits the ticked channels of any number of devices (ChosenChannels), also none.
class CFaceRecognitionTree : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceRecognitionTree(ResourceManagerList* list, QWidget* parent = nullptr);
    ~CFaceRecognitionTree() override;

    /// Called when the page is shown; the tree keeps itself as it is.
    void UpdateTree();

    /// The tree control; the page sets its geometry inside the form's host widget.
    QuarnComponent::GroupTreeCtrl* TreeCtrl() const { return m_tree; }
    const Ui::CFaceRecognitionTree& Form() const { return *m_ui; }

signals:
    void SignalGetDevChanl(QList<QPair<int64_t, int>> channels);

public slots:
    void OnBtnCertain();
    void OnGroupTreeItemChecked(const QModelIndex& index, bool checked);

private:
    std::unique_ptr<Ui::CFaceRecognitionTree> m_ui;
    QuarnModel::GroupTreeModel* m_model = nullptr;
    QuarnComponent::GroupTreeCtrl* m_tree = nullptr;
    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
};

} // namespace Orlenta
