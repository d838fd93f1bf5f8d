#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <cstdint>

class QStandardItem;
class QTreeView;

namespace QuarnLogic {
class IDeviceManager;
}
namespace QuarnModel {
class GroupTreeModel;
}

namespace QuarnComponent {

class GroupTreeFilter;

/// The host's device tree control: a tree view over a GroupTreeModel that can leave out devices
/// of some types and the e-map node, offer check boxes and drag devices and channels.
///
/// Check boxes live in the control, not in the model, so several controls can share one model.
/// Ticking an item in the view emits SignalChecked; UpdateSelectedState then carries a tick down
/// to the item's children and up to its parents (a parent is ticked when all its shown children
/// are, partly ticked when some are). Model indexes in the signals are the view's.
class GroupTreeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

    void SetDeviceManager(QuarnLogic::IDeviceManager* deviceManager);
    void SetModel(QuarnModel::GroupTreeModel* model);
    QuarnModel::GroupTreeModel* Model() const;
    /// 0 no dragging, 1 devices and channels can be dragged out of the tree.
    void SetDragDropMode(int mode);
    /// Devices of this device type are not shown.
    void AddDeviceBlackList(int deviceType);
    void HideNodeEmap(bool hide);
    void EnableCheckBox(bool enable);

    /// The model item of a view index, or null.
    QStandardItem* GetItem(const QModelIndex& viewIndex) const;
    /// The view index of a model item (invalid when it is not shown).
    QModelIndex IndexOf(QStandardItem* item) const;
    /// Ticks or unticks item and its shown descendants, and brings its parents in line.
    void UpdateSelectedState(QStandardItem* item, bool checked);
    /// The ticked items, in tree order: every fully ticked device of type 1 (which stands for its
    /// channels, so they are not listed again) and every other ticked channel.
    QList<QStandardItem*> GetAllCheckedItem() const;
    /// Unticks everything.
    void ClearChecked();
    /// Selects item in the view and scrolls to it.
    void SelectItem(QStandardItem* item);

    QTreeView* TreeView() const { return m_view; }

signals:
    void SignalChecked(const QModelIndex& index, bool checked);
    /// button: 1 left, 2 right.
    void SignalClicked(const QModelIndex& index, int button);
    void SignalDblClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GroupTreeFilter;
    void OnUserChecked(const QModelIndex& viewIndex, bool checked);
    void CollectChecked(QStandardItem* item, QList<QStandardItem*>* out) const;

    QuarnLogic::IDeviceManager* m_deviceManager = nullptr;
    QTreeView* m_view = nullptr;
    GroupTreeFilter* m_filter = nullptr;
};

} // namespace QuarnComponent
