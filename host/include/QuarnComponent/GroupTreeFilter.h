#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QSet>
#include <QSortFilterProxyModel>

namespace QuarnComponent {

class GroupTreeCtrl;

/// GroupTreeCtrl's view of the model: leaves out black-listed device types and the e-map node, and
/// keeps the control's check states (keyed by model index, so the model stays untouched).
class GroupTreeFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit GroupTreeFilter(GroupTreeCtrl* owner);

    void AddDeviceBlackList(int deviceType);
    void SetHideEmap(bool hide);
    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }

    Qt::CheckState CheckState(const QModelIndex& sourceIndex) const;
    void SetCheckState(const QModelIndex& sourceIndex, Qt::CheckState state);
    void ClearChecks();
    /// Whether a model index is shown (it and all its parents pass the filter).
    bool IsShown(const QModelIndex& sourceIndex) const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    GroupTreeCtrl* m_owner;
    QSet<int> m_blackList;
    bool m_hideEmap = false;
    bool m_checkable = false;
    QHash<QPersistentModelIndex, Qt::CheckState> m_checks;
};

} // namespace QuarnComponent
