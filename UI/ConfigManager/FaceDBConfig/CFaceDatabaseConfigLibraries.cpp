// The library table of the page: queries, the rows they fill, and the add, modify, rename and
// delete requests.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ui_CFaceDatabaseConfig.h"

#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"

#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>

#include <QHash>

#include <set>
#include <utility>

namespace Orlenta {
using namespace FaceDBPage;

// ---- the library table ----

const Halvik::FaceLibraryGroupRecord* CFaceDatabaseConfig::findLibrary(int64_t device,
                                                                       const QString& id) const
{
    const std::string key = id.toStdString();
    for (const Halvik::FaceLibraryGroupRecord& library : m_libraries) {
        if (library.deviceId == device && library.groupId == key)
            return &library;
    }
    return nullptr;
}

void CFaceDatabaseConfig::rememberCheckedRows()
{
    if (m_model->rowCount() == 0)
        return;
    m_checkedKeys.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->IsRowChecked(row))
            m_checkedKeys.append({m_model->GetDeviceId(row), m_model->GetGroupId(row)});
    }
}

void CFaceDatabaseConfig::collectCheckedLibraries()
{
    for (const auto& key : m_checkedKeys) {
        const int row = m_model->FindRow(key.first, key.second);
        if (row >= 0)
            m_model->SetRowChecked(row, true);
    }
    m_joinIds.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->IsRowChecked(row))
            continue;
        const QString joinId = m_model->GetJoinId(row);
        if (!joinId.isEmpty() && !m_joinIds.contains(joinId))
            m_joinIds.append(joinId);
    }
}

void CFaceDatabaseConfig::fillLibraryTable()
{
    QList<FaceGroupInfo> rows;
    std::set<std::pair<int64_t, std::string>> seen;
    QHash<int64_t, QString> deviceNames;
    for (const Halvik::FaceLibraryGroupRecord& library : m_libraries) {
        if (library.groupId.empty() || !seen.emplace(library.deviceId, library.groupId).second)
            continue;
        FaceGroupInfo info;
        auto name = deviceNames.find(library.deviceId);
        if (name == deviceNames.end()) {
            DeviceInfoRecord device;
            const bool known =
                m_deviceManager && m_deviceManager->GetDeviceInfo(library.deviceId, &device) == 0;
            name = deviceNames.insert(library.deviceId, known ? text(device.name) : QString());
        }
        info.deviceName = *name;
        info.groupId = text(library.groupId);
        info.groupName = localText(library.groupName);
        info.deviceId = library.deviceId;
        info.personCount = library.personCount;
        rows.append(info);
    }
    m_model->SetGroups(rows);
    collectCheckedLibraries();
}

void CFaceDatabaseConfig::updateGroup(int64_t device, const QString& id)
{
    if (const Halvik::FaceLibraryGroupRecord* library = findLibrary(device, id)) {
        FaceGroupInfo info;
        info.groupId = id;
        info.groupName = localText(library->groupName);
        info.deviceId = device;
        info.personCount = library->personCount;
        m_model->UpdateGroupRow(info);
    }
    m_searchType = SearchRefresh;
    showOperationStatus();
    m_wait.Finish();
}

// ---- requests ----

void CFaceDatabaseConfig::queryLibrary(int64_t device, const QString& id, bool forLinkage)
{
    if (!m_intelligent)
        return;
    m_pendingQueries.append(PendingQuery{device, id, forLinkage});
    std::string request = id.toStdString();
    if (m_intelligent->QueryFaceGroup(device, &request) != 0)
        m_pendingQueries.removeLast();
}

void CFaceDatabaseConfig::operate(int64_t device, int operation,
                                  Halvik::FaceLibraryGroupRecord record)
{
    m_pendingOperations.append({device, operation});
    std::string id = record.groupId;
    if (m_intelligent->OperateFaceGroup(device, operation, &record, &id) != 0) {
        m_pendingOperations.removeLast();
        emit SignalSearchFinish(operationFailedCode(operation));
    }
}

void CFaceDatabaseConfig::OnBtnSearchGroupInfo(int type)
{
    rememberCheckedRows();
    m_model->ClearRows();
    m_currentOperation = OpQuery;
    m_searchType = type;
    m_libraries.clear();
    const QList<DevNameItem> chosen = m_ui->cmbDevice->GetSelection();
    if (chosen.isEmpty()) {
        if (type == SearchByOperator)
            inform(this, tr("Please select at least one channel!"));
        return;
    }
    if (!m_intelligent)
        return;
    for (const DevNameItem& device : chosen)
        queryLibrary(device.id, QString());
    startWait();
}

void CFaceDatabaseConfig::OnBtnResetSearchInfo()
{
    m_ui->cmbDevice->setCurrentIndex(0);
    m_ui->cmbChannel->setCurrentIndex(0);
}

void CFaceDatabaseConfig::OnGroupNameChanged(int row, const QString& newName,
                                             const QString& /*oldName*/)
{
    if (!m_intelligent || row < 0 || row >= m_model->rowCount())
        return;
    const QString id = m_model->GetGroupId(row);
    const int64_t device = m_model->GetDeviceId(row);
    const Halvik::FaceLibraryGroupRecord* found = findLibrary(device, id);
    if (!found)
        return;
    Halvik::FaceLibraryGroupRecord renamed = *found;
    const QByteArray name = ToLocal8Bit(newName);
    renamed.groupName.assign(name.constData(), static_cast<size_t>(name.size()));
    renamed.channelIds.clear();
    renamed.thresholds.clear();
    // The local blacklist row keeps its flag.
    renamed.blacklist = FaceLibraryBlacklist::QueryFlag(m_alarm, device, id);
    m_success = true;
    m_currentOperation = OpModify;
    m_pendingBlacklist = renamed.blacklist;
    m_currentLibraryId = id;
    m_pending = FaceLibraryChannelPlan::ChannelChanges();
    operate(device, 2, renamed);
    startWait();
}

void CFaceDatabaseConfig::OnBtnAdd()
{
    if (!m_intelligent)
        return;
    auto dialog = std::make_unique<FaceDatabaseAddOrEdit>(m_deviceManager);
    dialog->SetAddMode(-1);
    if (dialog->exec() != QDialog::Accepted)
        return;
    m_currentLibraryId.clear();
    m_success = true;
    m_currentOperation = OpAdd;
    int64_t device = -1;
    Halvik::FaceLibraryGroupRecord record;
    dialog->GetLibraryRecord(&device, &record);
    dialog.reset();
    m_pendingBlacklist = record.blacklist;
    m_pending = m_deviceManager ? FaceLibraryChannelPlan::ComputeChannelChanges(record, nullptr)
                                : FaceLibraryChannelPlan::ChannelChanges();
    operate(device, 1, record);
    startWait();
}

void CFaceDatabaseConfig::OnOperateBtnClicked(const QModelIndex& index,
                                              ZtGUI::struTreeViewData::ZtItemDataRole role)
{
    if (!m_intelligent || !index.isValid() || index.row() >= m_model->rowCount())
        return;
    const int row = index.row();
    const QString id = m_model->GetGroupId(row);
    const int64_t device = m_model->GetDeviceId(row);
    const Halvik::FaceLibraryGroupRecord* found = findLibrary(device, id);
    if (!found)
        return;
    Halvik::FaceLibraryGroupRecord library = *found;
    library.blacklist = FaceLibraryBlacklist::QueryFlag(m_alarm, device, id);
    if (role == ZtGUI::struTreeViewData::PixmapRole2) {
        auto dialog = std::make_unique<FaceDatabaseAddOrEdit>(m_deviceManager);
        dialog->SetEditMode(device, library);
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_success = true;
        m_currentOperation = OpModify;
        int64_t target = device;
        Halvik::FaceLibraryGroupRecord edited;
        dialog->GetLibraryRecord(&target, &edited);
        dialog.reset();
        m_pendingBlacklist = edited.blacklist;
        m_currentLibraryId = text(edited.groupId);
        m_pending = m_deviceManager
                        ? FaceLibraryChannelPlan::ComputeChannelChanges(edited, &library)
                        : FaceLibraryChannelPlan::ChannelChanges();
        operate(target, 2, edited);
        startWait();
    } else if (role == ZtGUI::struTreeViewData::PixmapRole3) {
        if (!ask(this, tr("Are you sure to delete the face library?")))
            return;
        m_success = true;
        m_currentOperation = OpDeleteOne;
        m_deleteQueue.clear();
        operate(device, 3, library);
        startWait();
    }
}

void CFaceDatabaseConfig::OnBtnDel()
{
    if (!m_intelligent)
        return;
    if (m_model->rowCount() == 0) {
        inform(this, tr("Please select at least one face library!"));
        return;
    }
    m_deleteQueue.clear();
    for (const auto& checked : m_model->GetCheckedLibraries()) {
        if (const Halvik::FaceLibraryGroupRecord* library =
                findLibrary(checked.first, checked.second))
            m_deleteQueue.append(*library);
    }
    if (m_deleteQueue.isEmpty()) {
        inform(this, tr("You must select a face library at least!"));
        return;
    }
    if (!ask(this, tr("Are you sure to delete the selected face libraries?"))) {
        m_deleteQueue.clear();
        return;
    }
    m_success = true;
    m_currentOperation = OpDeleteChecked;
    sendNextDelete();
    startWait();
}

void CFaceDatabaseConfig::sendNextDelete()
{
    const Halvik::FaceLibraryGroupRecord entry = m_deleteQueue.takeFirst();
    operate(entry.deviceId, 3, entry);
}

} // namespace Orlenta
