#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"

#include "Common/CPixmapStrip.h"
#include "Common/SkinPicture.h"

namespace Orlenta {
namespace {

using Roles = ZtGUI::struTreeViewData;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kStates = 4;

// Four state pictures from one strip of 18x18 frames.
ZtGUI::ItemPixmapValue stripPictures(const QString& file)
{
    ZtGUI::ItemPixmapValue value;
    const QVector<QPixmap> frames =
        CPixmapStrip::CutFrames(QPixmap(SkinPicture::Default(file)), kStates);
    for (int state = 0; state < kStates; ++state)
        value.insert(state, state < frames.size() ? frames[state] : QPixmap());
    return value;
}

ZtGUI::ItemPixmapValue detailPictures()
{
    ZtGUI::ItemPixmapValue value;
    const char* suffixes[kStates] = {"n", "h", "p", "d"};
    for (int state = 0; state < kStates; ++state)
        value.insert(state, QPixmap(SkinPicture::Default(
                                QStringLiteral("facelibrary-detail-%1.png").arg(suffixes[state]))));
    return value;
}

} // namespace

CGroupInfoTableModel::CGroupInfoTableModel(QObject* parent) : ZtGUI::ZtStandardItemModel(parent)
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
    setHeaderData(ColumnNumber, Qt::Horizontal, checkable, Roles::HeaderCheckBoxRole);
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

void CGroupInfoTableModel::setOperationIcons(QStandardItem* item)
{
    const struct
    {
        int role;
        QString tip;
        ZtGUI::ItemPixmapValue pictures;
    } operations[] = {
        {Roles::PixmapRole1, tr("Detailed Info"), detailPictures()},
        {Roles::PixmapRole2, tr("Modify"), stripPictures(QStringLiteral("modify.png"))},
        {Roles::PixmapRole3, tr("Delete"), stripPictures(QStringLiteral("ListDelete.png"))},
        {Roles::PixmapRole5, tr("Export Excel"), stripPictures(QStringLiteral("export.png"))},
    };
    for (const auto& operation : operations) {
        item->setData(QVariant::fromValue(operation.pictures), operation.role);
        item->setData(operation.tip, operation.role + Roles::kToolTipOffset);
        item->setData(kCentred, Roles::PixmapAlignmentRole);
    }
}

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

QList<QPair<int64_t, QString>> CGroupInfoTableModel::GetCheckedLibraries() const
{
    QList<QPair<int64_t, QString>> libraries;
    for (int row = 0; row < rowCount(); ++row) {
        const QString id = GetGroupId(row);
        if (IsRowChecked(row) && !id.isEmpty())
            libraries.append({GetDeviceId(row), id});
    }
    return libraries;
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
    return ZtGUI::ZtStandardItemModel::data(index, role);
}

} // namespace Orlenta
