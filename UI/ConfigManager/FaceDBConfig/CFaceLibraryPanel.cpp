#include "ConfigManager/FaceDBConfig/CFaceLibraryPanel.h"

#include "Common/DeviceKinds.h"
#include "Common/LocalText.h"
#include "Common/RunWithWaitDialog.h"
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"
#include "ConfigManager/FaceDBConfig/FaceDatabaseAddOrEdit.h"
#include "ConfigManager/FaceDBDetail/CFaceDatabaseDetail.h"
#include "ConfigManager/FaceDBParts/CGroupInfoTableModel.h"
#include "ConfigManager/FaceDBParts/CReAbstractFeatureProgressMgr.h"
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"
#include "ConfigManager/ImportExportFaceDB/CFaceDBTransfer.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>
#include <ZtGUI/ZtMessageNotify.h>
#include <ZtGUI/ZtTableView.h>

#include <QHash>

#include <map>
#include <set>
#include <utility>

namespace Orlenta {
using namespace FaceDBPage;
using Page = CFaceDatabaseConfig;

CFaceLibraryPanel::CFaceLibraryPanel(QWidget* host, QDevNameComboBox* devices,
                                     ZtGUI::ZtTableView* table, CRequestLedger* ledger)
    : QObject(host), m_host(host), m_devices(devices), m_ledger(ledger),
      m_model(new CGroupInfoTableModel(this)),
      m_reAbstractDialog(std::make_unique<CReAbstractFeatureProgressMgr>(host)),
      m_transfer(new CFaceDBTransfer(host))
{
    table->setModel(m_model);
    connect(m_reAbstractDialog.get(), &CProgressDlg::signalStopOper, this,
            &CFaceLibraryPanel::StopReAbstract);
    connect(m_reAbstractDialog.get(), &CProgressDlg::signalFinishOper, this,
            &CFaceLibraryPanel::FinishReAbstract);
}

CFaceLibraryPanel::~CFaceLibraryPanel()
{
    m_wait.Finish();
}

void CFaceLibraryPanel::SetServices(Halvik::IHalvikIntelligent* intelligent,
                                    Halvik::IHalvikAlarm* alarm,
                                    QuarnLogic::IDeviceManager* deviceManager)
{
    m_intelligent = intelligent;
    m_alarm = alarm;
    m_deviceManager = deviceManager;
    m_transfer->SetServices(m_intelligent, m_deviceManager, m_ledger);
}

// ---- waiting and status ----

void CFaceLibraryPanel::startWait()
{
    m_wait.Clear();
    RunWithWaitDialog(this, &CFaceLibraryPanel::waitForReply, m_host);
}

void CFaceLibraryPanel::waitForReply()
{
    m_wait.Poll(Page::kWaitLimitMs);
}

void CFaceLibraryPanel::showText(const QString& message)
{
    if (!message.isEmpty())
        ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->AddTextNotification(message);
}

void CFaceLibraryPanel::showOperationStatus()
{
    QString message = FaceDBMessageRelay::StatusText(m_currentOperation, m_success);
    m_success = true;
    if (m_currentOperation == OpQuery) {
        if (m_replyNames.isEmpty())
            return;
        message = m_replyNames.dequeue().name + QLatin1Char(' ') + message;
        if (m_searchType != Page::SearchByOperator)
            return;
    } else {
        m_currentOperation = OpNone;
    }
    showText(message);
}

// ---- the library table ----

const Halvik::FaceLibraryGroupRecord* CFaceLibraryPanel::findLibrary(int64_t device,
                                                                     const QString& id) const
{
    const std::string key = id.toStdString();
    for (const Halvik::FaceLibraryGroupRecord& library : m_libraries) {
        if (library.deviceId == device && library.groupId == key)
            return &library;
    }
    return nullptr;
}

void CFaceLibraryPanel::rememberCheckedRows()
{
    if (m_model->rowCount() == 0)
        return;
    m_checkedKeys.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->IsRowChecked(row))
            m_checkedKeys.append({m_model->GetDeviceId(row), m_model->GetGroupId(row)});
    }
}

void CFaceLibraryPanel::collectCheckedLibraries()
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

void CFaceLibraryPanel::fillLibraryTable()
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

void CFaceLibraryPanel::updateGroup(int64_t device, const QString& id)
{
    if (const Halvik::FaceLibraryGroupRecord* library = findLibrary(device, id)) {
        FaceGroupInfo info;
        info.groupId = id;
        info.groupName = localText(library->groupName);
        info.deviceId = device;
        info.personCount = library->personCount;
        m_model->UpdateGroupRow(info);
    }
    m_searchType = Page::SearchRefresh;
    showOperationStatus();
    m_wait.Finish();
}

// ---- library requests ----

void CFaceLibraryPanel::queryLibrary(int64_t device, const QString& id, bool forLinkage)
{
    if (!m_intelligent)
        return;
    m_pendingQueries.append(PendingQuery{device, id, forLinkage});
    std::string request = id.toStdString();
    if (send(device, Halvik::kMsgQueryFaceGroup,
             [&] { return m_intelligent->QueryFaceGroup(device, &request); }) != 0)
        m_pendingQueries.removeLast();
}

void CFaceLibraryPanel::operate(int64_t device, int operation,
                                Halvik::FaceLibraryGroupRecord record)
{
    m_pendingOperations.append({device, operation});
    std::string id = record.groupId;
    if (send(device, Halvik::kMsgOperateFaceGroup, [&] {
            return m_intelligent->OperateFaceGroup(device, operation, &record, &id);
        }) != 0) {
        m_pendingOperations.removeLast();
        report(operationFailedOutcome(operation));
    }
}

void CFaceLibraryPanel::SearchGroupInfo(int type)
{
    rememberCheckedRows();
    m_model->ClearRows();
    m_currentOperation = OpQuery;
    m_searchType = type;
    m_libraries.clear();
    const QList<DevNameItem> chosen = m_devices->GetSelection();
    if (chosen.isEmpty()) {
        if (type == Page::SearchByOperator)
            inform(m_host, Page::tr("Please select at least one channel!"));
        return;
    }
    if (!m_intelligent)
        return;
    for (const DevNameItem& device : chosen)
        queryLibrary(device.id, QString());
    startWait();
}

void CFaceLibraryPanel::RenameRow(int row, const QString& newName)
{
    int64_t device = 0;
    Halvik::FaceLibraryGroupRecord renamed; // with the local blacklist row's flag
    if (!m_intelligent || !RowLibrary(m_model->index(row, 0), &device, &renamed))
        return;
    const QString id = m_model->GetGroupId(row);
    const QByteArray name = ToLocal8Bit(newName);
    renamed.groupName.assign(name.constData(), static_cast<size_t>(name.size()));
    renamed.channelIds.clear();
    renamed.thresholds.clear();
    m_success = true;
    m_currentOperation = OpModify;
    m_pendingBlacklist = renamed.blacklist;
    m_currentLibraryId = id;
    m_pending = FaceLibraryChannelPlan::ChannelChanges();
    operate(device, 2, renamed);
    startWait();
}

void CFaceLibraryPanel::Add()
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

QList<QString> CFaceLibraryPanel::CheckedLibraries(bool remember)
{
    if (remember)
        rememberCheckedRows();
    collectCheckedLibraries();
    return m_joinIds;
}

bool CFaceLibraryPanel::RowLibrary(const QModelIndex& index, int64_t* device,
                                   Halvik::FaceLibraryGroupRecord* library) const
{
    if (!index.isValid() || index.row() >= m_model->rowCount())
        return false;
    const QString id = m_model->GetGroupId(index.row());
    *device = m_model->GetDeviceId(index.row());
    const Halvik::FaceLibraryGroupRecord* found = findLibrary(*device, id);
    if (!found)
        return false;
    *library = *found;
    library->blacklist = FaceLibraryBlacklist::QueryFlag(m_alarm, *device, id);
    return true;
}

void CFaceLibraryPanel::OperateRow(const QModelIndex& index,
                                   ZtGUI::struTreeViewData::ZtItemDataRole role)
{
    int64_t device = 0;
    Halvik::FaceLibraryGroupRecord library;
    if (!m_intelligent || !RowLibrary(index, &device, &library))
        return;
    const int row = index.row();
    const QString id = m_model->GetGroupId(row);
    if (role == ZtGUI::struTreeViewData::PixmapRole1) {
        FaceGroupInfo group;
        group.deviceName = m_model->GetDeviceName(row);
        group.groupId = id;
        group.groupName = FromLocal8Bit(QByteArray::fromStdString(library.groupName));
        group.deviceId = library.deviceId;
        group.personCount = library.personCount;
        auto dialog = std::make_unique<CFaceDatabaseDetail>(device, group, m_host);
        dialog->SetSdkInterface(m_intelligent, m_deviceManager);
        dialog->UpdateModelControls(device);
        dialog->OnBntSearch();
        dialog->exec();
        // The library's person count changed: its row is queried again.
        if (dialog->m_bPersonsChanged && device >= 1)
            queryLibrary(device, id);
    } else if (role == ZtGUI::struTreeViewData::PixmapRole2) {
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
        if (!ask(m_host, Page::tr("Are you sure to delete the face library?")))
            return;
        m_success = true;
        m_currentOperation = OpDeleteOne;
        m_deleteQueue.clear();
        operate(device, 3, library);
        startWait();
    }
}

void CFaceLibraryPanel::Delete()
{
    if (!m_intelligent)
        return;
    if (m_model->rowCount() == 0) {
        inform(m_host, Page::tr("Please select at least one face library!"));
        return;
    }
    m_deleteQueue.clear();
    for (const auto& checked : m_model->GetCheckedLibraries()) {
        if (const Halvik::FaceLibraryGroupRecord* library =
                findLibrary(checked.first, checked.second))
            m_deleteQueue.append(*library);
    }
    if (m_deleteQueue.isEmpty()) {
        inform(m_host, Page::tr("You must select a face library at least!"));
        return;
    }
    if (!ask(m_host, Page::tr("Are you sure to delete the selected face libraries?"))) {
        m_deleteQueue.clear();
        return;
    }
    m_success = true;
    m_currentOperation = OpDeleteChecked;
    sendNextDelete();
    startWait();
}

void CFaceLibraryPanel::sendNextDelete()
{
    const Halvik::FaceLibraryGroupRecord entry = m_deleteQueue.takeFirst();
    operate(entry.deviceId, 3, entry);
}

// ---- defence channels after an add or a modify ----

void CFaceLibraryPanel::bindDefenceChannels(bool secondPass)
{
    if (!secondPass) {
        m_channelFailed = false;
        m_channelOperation = m_currentOperation;
    }
    if (m_pending.IsEmpty() || m_currentLibraryId.isEmpty() || !m_deviceManager) {
        endChannelChain();
        return;
    }
    const int type = m_deviceManager->GetDeviceType(m_currentDevice);
    const std::string id = m_currentLibraryId.toStdString();
    if (!secondPass) {
        std::vector<Halvik::GroupChannelBind_t> bind =
            FaceLibraryChannelPlan::CollectChannelsToBind(m_pending);
        if (!bind.empty()) {
            if (type == DeviceKinds::kRecorder) {
                // The device keeps one threshold a library for all of them: the request is built
                // from a query of all its libraries, not from what the table happens to hold.
                m_linkWithCurrent = true;
                m_bindBindThreshold = bind.front().threshold;
                queryLibrary(m_currentDevice, QString(), true);
            } else {
                ++m_channelRequests;
                send(m_currentDevice, Halvik::kMsgBindGroupChannels,
                     [&] { return m_intelligent->BindGroupChannels(m_currentDevice, &id, &bind); });
            }
            return;
        }
    }
    std::vector<Halvik::GroupChannelBind_t> unbind =
        FaceLibraryChannelPlan::CollectChannelsToUnbind(m_pending);
    if (!unbind.empty()) {
        if (type == DeviceKinds::kRecorder) {
            m_linkWithCurrent = false;
            queryLibrary(m_currentDevice, QString(), true);
        } else {
            ++m_channelRequests;
            send(m_currentDevice, Halvik::kMsgUnbindGroupChannels,
                 [&] { return m_intelligent->UnbindGroupChannels(m_currentDevice, &id, &unbind); });
        }
        return;
    }
    endChannelChain();
}

void CFaceLibraryPanel::sendLinkage(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries)
{
    Halvik::FaceGroupLinkRequest request = FaceLibraryChannelPlan::BuildGroupLinkRequest(
        libraries, m_currentDevice, m_currentLibraryId.toStdString());
    if (m_linkWithCurrent) {
        request.groupIds.push_back(m_currentLibraryId.toStdString());
        request.thresholds.push_back(m_bindBindThreshold);
    }
    m_linkageDevice = m_currentDevice;
    send(m_currentDevice, Halvik::kMsgGroupLinkage,
         [&] { return m_intelligent->SetGroupLinkage(m_currentDevice, 1, &request); });
}

void CFaceLibraryPanel::endChannelChain()
{
    if (m_channelFailed) {
        m_channelFailed = false;
        showText(m_channelOperation == OpAdd ? Page::tr("Failed to add face library!")
                                             : Page::tr("Modify face library failed!"));
    }
    queryLibrary(m_currentDevice, m_currentLibraryId);
}

// ---- re-extraction of whole libraries ----

void CFaceLibraryPanel::ReAbstractGroups()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpReAbstract;
    m_reAbstractStopped = false;
    if (m_model->rowCount() == 0) {
        inform(m_host, Page::tr("Please select at least one face library!"));
        return;
    }
    // Progress of an earlier re-extraction is no longer awaited.
    m_ledger->RemoveFamily(Halvik::kMsgReAbstractProgress);
    std::map<int64_t, std::vector<std::string>> byDevice;
    for (const auto& library : m_model->GetCheckedLibraries())
        byDevice[library.first].push_back(library.second.toStdString());
    for (auto& entry : byDevice) {
        Halvik::GroupReAbstractRequest request;
        request.count = static_cast<int32_t>(entry.second.size());
        request.groupIds = entry.second;
        m_reAbstractPending.append(entry.first);
        m_ledger->Add(entry.first, Halvik::kMsgReAbstractProgress);
        send(entry.first, Halvik::kMsgReAbstractGroup,
             [&] { return m_intelligent->ReAbstractGroupFeature(entry.first, &request); });
    }
}

void CFaceLibraryPanel::ShowReAbstractProgress(int percent)
{
    if (m_reAbstractStopped) {
        m_reAbstractDialog->SetState(1);
        return;
    }
    m_reAbstractDialog->SetValue(percent);
    if (percent >= 100)
        m_reAbstractDialog->SetState(1);
}

void CFaceLibraryPanel::OpenReAbstractProgress()
{
    m_reAbstractDialog->SetValue(0);
    m_reAbstractDialog->SetState(0);
    m_reAbstractDialog->show();
}

void CFaceLibraryPanel::StopReAbstract()
{
    if (!m_intelligent)
        return;
    m_currentOperation = OpStopReAbstract;
    int32_t token = m_reAbstractToken;
    send(m_reAbstractDevice, Halvik::kMsgStopReAbstract,
         [&] { return m_intelligent->StopReAbstractFeature(m_reAbstractDevice, &token); });
}

void CFaceLibraryPanel::FinishReAbstract()
{
    m_reAbstractDialog->close();
}

// ---- devices, import and export ----

void CFaceLibraryPanel::DeviceOffline(int64_t device)
{
    if (!m_transfer->OnDeviceOffline(device))
        return;
    m_currentDevice = -1;
    m_model->ClearRows();
    SearchGroupInfo(Page::SearchRefresh);
    m_wait.Finish();
}

void CFaceLibraryPanel::Import()
{
    if (m_intelligent)
        m_transfer->RunImport();
}

void CFaceLibraryPanel::Export()
{
    if (!m_intelligent)
        return;
    if (m_model->rowCount() == 0) {
        inform(m_host, Page::tr("Please select at least one face library!"));
        return;
    }
    if (m_model->GetFirstCheckedRow() < 0) {
        inform(m_host, Page::tr("Please select one group!"));
        return;
    }
    m_transfer->RunExport(m_model->GetCheckedLibraries());
}

} // namespace Orlenta
