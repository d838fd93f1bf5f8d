#include "ConfigManager/FaceDBConfig/CGroupInfoTableModel.h"

namespace Orlenta {
namespace {
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kHeaderCheckRole = 367;
} // namespace

CGroupInfoTableModel::CGroupInfoTableModel(QObject* parent) : QStandardItemModel(parent)
{
    InitHeader();
}

void CGroupInfoTableModel::InitHeader()
{
    clear();
    QStringList headers{tr("No."), tr("Device Name"), tr("Name"), tr("UserCount")};
    if (m_operationColumn)
        headers << tr("Operation");
    setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column)
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::EditRole);
    SetHeaderCheckable(true);
}

void CGroupInfoTableModel::HideOperationColumn()
{
    m_operationColumn = false;
    InitHeader();
}

void CGroupInfoTableModel::SetHeaderCheckable(bool checkable)
{
    setHeaderData(ColumnNumber, Qt::Horizontal, checkable, kHeaderCheckRole);
    setHeaderData(ColumnNumber, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
}

void CGroupInfoTableModel::AddLibraryRow(const FaceGroupInfo& info)
{
    auto* number = new QStandardItem(QString::number(rowCount() + 1));
    number->setData(info.groupId, Qt::UserRole);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    auto* device = new QStandardItem(info.deviceName);
    device->setData(QVariant::fromValue<qlonglong>(info.deviceId), Qt::UserRole);
    auto* name = new QStandardItem(info.groupName);
    auto* persons = new QStandardItem(QString::number(info.personCount));
    QList<QStandardItem*> row{number, device, name, persons};
    if (m_operationColumn) {
        auto* operation = new QStandardItem();
        setOperationIcons(operation);
        row << operation;
    }
    for (QStandardItem* item : row)
        item->setEditable(false);
    appendRow(row);
}

void CGroupInfoTableModel::setOperationIcons(QStandardItem* /*item*/) {}

void CGroupInfoTableModel::SetGroups(const QList<FaceGroupInfo>& groups)
{
    ClearRows();
    for (const FaceGroupInfo& info : groups)
        AddLibraryRow(info);
}

void CGroupInfoTableModel::UpdateGroupRow(const FaceGroupInfo& info)
{
    const int row = FindRow(info.deviceId, info.groupId);
    if (row < 0)
        return;
    setData(index(row, ColumnName), info.groupName, Qt::EditRole);
    setData(index(row, ColumnPersons), info.personCount, Qt::EditRole);
}

void CGroupInfoTableModel::ClearRows()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

int CGroupInfoTableModel::GetFirstCheckedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (IsRowChecked(row))
            return row;
    }
    return -1;
}

int CGroupInfoTableModel::CheckOnlyRow(int row)
{
    for (int r = 0; r < rowCount(); ++r) {
        if (r != row && IsRowChecked(r))
            SetRowChecked(r, false);
    }
    return rowCount();
}

bool CGroupInfoTableModel::IsRowChecked(int row) const
{
    const QStandardItem* number = item(row, ColumnNumber);
    return number && number->checkState() == Qt::Checked;
}

void CGroupInfoTableModel::SetRowChecked(int row, bool checked)
{
    if (QStandardItem* number = item(row, ColumnNumber))
        number->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString CGroupInfoTableModel::GetGroupId(int row) const
{
    return index(row, ColumnNumber).data(Qt::UserRole).toString();
}

QString CGroupInfoTableModel::GetDeviceIdText(int row) const
{
    return index(row, ColumnDevice).data(Qt::UserRole).toString();
}

int64_t CGroupInfoTableModel::GetDeviceId(int row) const
{
    return index(row, ColumnDevice).data(Qt::UserRole).toLongLong();
}

QString CGroupInfoTableModel::GetDeviceName(int row) const
{
    return index(row, ColumnDevice).data(Qt::DisplayRole).toString();
}

QString CGroupInfoTableModel::GetJoinId(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    return GetDeviceIdText(row) + QLatin1Char('#') + GetGroupId(row) + QLatin1Char('#') +
           index(row, ColumnPersons).data(Qt::DisplayRole).toString();
}

int CGroupInfoTableModel::FindRow(int64_t deviceId, const QString& groupId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (GetDeviceId(row) == deviceId && GetGroupId(row) == groupId)
            return row;
    }
    return -1;
}

QVariant CGroupInfoTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.column() != ColumnNumber)
        return kCentred;
    return QStandardItemModel::data(index, role);
}

} // namespace Orlenta
