// The answers the page's ledger owns, and the one handler of each outcome they come to.
#include "ConfigManager/FaceDBConfig/CFaceLibraryPanel.h"

#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"
#include "ConfigManager/FaceDBParts/QDevNameComboBox.h"

#include <Halvik/FaceLibraryMessages.h>
#include <ztl/DPrintLog.h>

#include <algorithm>

namespace Orlenta {
using namespace FaceDBPage;
using Page = CFaceDatabaseConfig;

// ---- answers ----

void CFaceLibraryPanel::OnQueryAnswer(qlonglong device, int error, QString groupId,
                                      QVector<Halvik::FaceLibraryGroupRecord> groups)
{
    const auto pending =
        std::find_if(m_pendingQueries.begin(), m_pendingQueries.end(), [&](const PendingQuery& q) {
            return q.device == device && q.groupId == groupId;
        });
    if (pending == m_pendingQueries.end())
        return;
    const PendingQuery query = *pending;
    m_pendingQueries.erase(pending);
    for (Halvik::FaceLibraryGroupRecord& group : groups)
        group.deviceId = device;
    if (query.forLinkage) {
        if (error != 0) {
            report(FaceLibraryOutcome::LinkageFailed);
            return;
        }
        sendLinkage(std::vector<Halvik::FaceLibraryGroupRecord>(groups.begin(), groups.end()));
        return;
    }
    for (const DevNameItem& chosen : m_devices->GetSelection()) {
        if (chosen.id == device)
            m_replyNames.enqueue(chosen);
    }
    if (error != 0) {
        report(FaceLibraryOutcome::QueryFailed);
        return;
    }
    if (groupId.isEmpty()) {
        m_libraries.insert(m_libraries.end(), groups.begin(), groups.end());
        m_currentDevice = device;
        report(FaceLibraryOutcome::QueryAnswered);
        return;
    }
    const std::string key = groupId.toStdString();
    auto answer = std::find_if(groups.begin(), groups.end(),
                               [&key](const auto& group) { return group.groupId == key; });
    QString updated;
    if (answer != groups.end()) {
        updated = groupId;
        auto known = std::find_if(m_libraries.begin(), m_libraries.end(), [&](const auto& l) {
            return l.deviceId == device && l.groupId == key;
        });
        if (known != m_libraries.end())
            *known = *answer;
        else
            m_libraries.push_back(*answer);
    }
    updateGroup(device, updated);
}

void CFaceLibraryPanel::OnOperateAnswer(qlonglong device, int error, int operation, QString groupId,
                                        QString echoedId, QString name)
{
    const int pending = m_pendingOperations.indexOf({device, operation});
    if (pending < 0)
        return;
    m_pendingOperations.removeAt(pending);
    if (error != 0) {
        if (operation >= 1 && operation <= 3)
            report(operationFailedOutcome(operation));
        return;
    }
    m_currentDevice = device;
    QString id = groupId;
    FaceLibraryOutcome outcome;
    switch (operation) {
    case 1:
        m_currentLibraryId = groupId;
        outcome = FaceLibraryOutcome::Added;
        break;
    case 2:
        id = echoedId;
        outcome = FaceLibraryOutcome::Modified;
        break;
    case 3:
        outcome = FaceLibraryOutcome::Deleted;
        break;
    default:
        return;
    }
    if (!FaceLibraryBlacklist::Save(m_alarm, device, operation, id, name, m_pendingBlacklist))
        ZTL_LOG(ztl::DLogWarning, "blacklist table not updated for library of device %lld",
                static_cast<long long>(device));
    report(outcome);
}

void CFaceLibraryPanel::OnLinkageAnswer(qlonglong device, int error, int operation)
{
    if (operation != 1 || device != m_linkageDevice)
        return;
    m_linkageDevice = -1;
    if (error == 0)
        m_currentDevice = device;
    report(error == 0 ? FaceLibraryOutcome::Linked : FaceLibraryOutcome::LinkageFailed);
}

void CFaceLibraryPanel::OnChannelAnswer(qlonglong device, int type, int error)
{
    if (m_channelRequests <= 0 || device != m_currentDevice)
        return;
    --m_channelRequests;
    if (type == static_cast<int>(Halvik::kMsgBindGroupChannels))
        report(error == 0 ? FaceLibraryOutcome::ChannelsBound : FaceLibraryOutcome::BindFailed);
    else
        report(error == 0 ? FaceLibraryOutcome::ChannelsUnbound : FaceLibraryOutcome::UnbindFailed);
}

void CFaceLibraryPanel::OnReAbstractAnswer(qlonglong device, int type, int error, int value)
{
    if (type == static_cast<int>(Halvik::kMsgReAbstractProgress)) {
        if (m_reAbstractState == 2 && device == m_reAbstractDevice)
            emit ReAbstractProgress(value);
        return;
    }
    if (type == static_cast<int>(Halvik::kMsgReAbstractGroup)) {
        if (!m_reAbstractPending.removeOne(device))
            return;
        if (error != 0) {
            report(FaceLibraryOutcome::ReAbstractRefused);
            return;
        }
        m_reAbstractToken = value;
        m_reAbstractDevice = device;
        m_reAbstractState = 2;
        report(FaceLibraryOutcome::ReAbstractStarted);
        return;
    }
    if (m_currentOperation != OpStopReAbstract || device != m_reAbstractDevice)
        return;
    m_reAbstractStopped = error == 0;
    report(error == 0 ? FaceLibraryOutcome::StopConfirmed : FaceLibraryOutcome::StopFailed);
}

// ---- outcomes ----

CFaceLibraryPanel::Handler CFaceLibraryPanel::handlerOf(FaceLibraryOutcome outcome)
{
    using O = FaceLibraryOutcome;
    switch (outcome) {
    case O::QueryAnswered:
        return &CFaceLibraryPanel::onQueryAnswered;
    case O::QueryFailed:
    case O::AddFailed:
    case O::ModifyFailed:
        return &CFaceLibraryPanel::onFailed;
    case O::Added:
        return &CFaceLibraryPanel::onAdded;
    case O::Modified:
        return &CFaceLibraryPanel::onModified;
    case O::Deleted:
        return &CFaceLibraryPanel::onDeleted;
    case O::DeleteFailed:
        return &CFaceLibraryPanel::onDeleteFailed;
    case O::ChannelsBound:
        return &CFaceLibraryPanel::onChannelsBound;
    case O::BindFailed:
        return &CFaceLibraryPanel::onBindFailed;
    case O::UnbindFailed:
    case O::LinkageFailed:
        return &CFaceLibraryPanel::onChannelChainFailed;
    case O::ChannelsUnbound:
    case O::Linked:
        return &CFaceLibraryPanel::onChannelChainDone;
    case O::Reserved:
        return nullptr;
    case O::ReAbstractRefused:
        return &CFaceLibraryPanel::onReAbstractRefused;
    case O::ReAbstractStarted:
        return &CFaceLibraryPanel::onReAbstractStarted;
    case O::StopConfirmed:
        return &CFaceLibraryPanel::onStopConfirmed;
    case O::StopFailed:
        return &CFaceLibraryPanel::onStopFailed;
    }
    return nullptr;
}

void CFaceLibraryPanel::OnOutcome(int code)
{
    if (!m_intelligent || code < kFirstFaceLibraryOutcome || code > kLastFaceLibraryOutcome)
        return;
    if (const Handler handler = handlerOf(static_cast<FaceLibraryOutcome>(code)))
        (this->*handler)();
}

void CFaceLibraryPanel::onQueryAnswered()
{
    fillLibraryTable();
    showOperationStatus();
    m_wait.Finish();
}

void CFaceLibraryPanel::onFailed()
{
    m_success = false;
    showOperationStatus();
    m_wait.Finish();
}

void CFaceLibraryPanel::afterSave(int type)
{
    m_success = true;
    bindDefenceChannels(false);
    showOperationStatus();
    m_wait.Finish();
    SearchGroupInfo(type);
}

void CFaceLibraryPanel::onAdded()
{
    afterSave(Page::SearchAfterAdd);
}

void CFaceLibraryPanel::onModified()
{
    afterSave(Page::SearchRefresh);
}

void CFaceLibraryPanel::onDeleted()
{
    if (!m_deleteQueue.isEmpty()) {
        sendNextDelete();
        return;
    }
    m_wait.Finish();
    showOperationStatus();
    SearchGroupInfo(Page::SearchRefresh);
}

void CFaceLibraryPanel::onDeleteFailed()
{
    m_success = false;
    onDeleted();
}

void CFaceLibraryPanel::onChannelsBound()
{
    bindDefenceChannels(true);
}

void CFaceLibraryPanel::onBindFailed()
{
    m_channelFailed = true;
    bindDefenceChannels(true);
}

void CFaceLibraryPanel::onChannelChainFailed()
{
    m_channelFailed = true;
    endChannelChain();
}

void CFaceLibraryPanel::onChannelChainDone()
{
    endChannelChain();
}

void CFaceLibraryPanel::onReAbstractRefused()
{
    m_success = false;
    showOperationStatus();
}

void CFaceLibraryPanel::onReAbstractStarted()
{
    m_success = true;
    showOperationStatus();
    emit ShowProgressWidget();
}

void CFaceLibraryPanel::onStopConfirmed()
{
    m_success = true;
    showOperationStatus();
}

void CFaceLibraryPanel::onStopFailed()
{
    m_success = false;
    showOperationStatus();
}

} // namespace Orlenta
