#pragma once

#include "Common/FaceGroupInfo.h"

#include <ZtGUI/ZtStandardItemModel.h>

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

namespace Orlenta {

/// The face libraries as table rows: check box and running number, device, name, number of
/// persons and, on the library page, the operation icons (details, modify, delete, export).
class CGroupInfoTableModel : public ZtGUI::ZtStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnNumber = 0,
        ColumnDevice = 1,
        ColumnName = 2,
        ColumnPersons = 3,
        ColumnOperation = 4,
    };

    explicit CGroupInfoTableModel(QObject* parent = nullptr);

    void InitHeader();
    void HideOperationColumn();
    bool IsOperationColumnShown() const { return m_operationColumn; }
    void SetHeaderCheckable(bool checkable);

    void AddLibraryRow(const FaceGroupInfo& info);
    void SetGroups(const QList<FaceGroupInfo>& groups);
    /// Name and person count of the row of that device and library id.
    void UpdateGroupRow(const FaceGroupInfo& info);
    void ClearRows();

    int GetFirstCheckedRow() const;
    /// Unchecks every row but row; answers the row count.
    int CheckOnlyRow(int row);
    bool IsRowChecked(int row) const;
    /// (device id, library id) of the checked rows that carry a library id, in row order.
    QList<QPair<int64_t, QString>> GetCheckedLibraries() const;
    void SetRowChecked(int row, bool checked);

    QString GetGroupId(int row) const;
    QString GetDeviceIdText(int row) const;
    int64_t GetDeviceId(int row) const;
    QString GetDeviceName(int row) const;
    /// device id "#" library id "#" number of persons.
    QString GetJoinId(int row) const;
    /// The row of that device and library id, or -1.
    int FindRow(int64_t deviceId, const QString& groupId) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void setOperationIcons(QStandardItem* item);
    bool m_operationColumn = true;
};

} // namespace Orlenta
