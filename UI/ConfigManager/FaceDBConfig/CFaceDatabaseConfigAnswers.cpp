// The platform's answers on the main thread: each is matched against a pending request of the
// page, then handled by its result code.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"
#include "ui_CFaceDatabaseConfig.h"

#include "ConfigManager/FaceDBConfig/FaceDBMessageRelay.h"
#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"
#include "ConfigManager/FaceDBParts/FaceLibraryBlacklist.h"

#include <Halvik/FaceLibraryMessages.h>
#include <ztl/DPrintLog.h>

#include <algorithm>

namespace Orlenta {
using namespace FaceDBPage;

int CFaceDatabaseConfig::OnIntelligentMessage(int /*handle*/,
                                              const Halvik::HalvikCBMessage* message, void* user)
{
    auto* page = static_cast<CFaceDatabaseConfig*>(user);
    if (!message || !page || page->m_pageIndex != kPageIndex)
        return -1;
    FaceDBMessageRelay::Relay(page, message);
    return 0;
}

void CFaceDatabaseConfig::onQueryAnswer(qlonglong device, int error, QString groupId,
                                        QVector<Halvik::FaceLibraryGroupRecord> groups)
{
    int pending = -1;
    for (int i = 0; i < m_pendingQueries.size(); ++i) {
        if (m_pendingQueries[i].device == device && m_pendingQueries[i].groupId == groupId) {
            pending = i;
            break;
        }
    }
    if (pending < 0)
        return;
    const PendingQuery query = m_pendingQueries.takeAt(pending);
    for (Halvik::FaceLibraryGroupRecord& group : groups)
        group.deviceId = device;
    if (query.forLinkage) {
        if (error != 0) {
            emit SignalSearchFinish(14);
            return;
        }
        sendLinkage(std::vector<Halvik::FaceLibraryGroupRecord>(groups.begin(), groups.end()));
        return;
    }
    for (const DevNameItem& chosen : m_ui->cmbDevice->GetSelection()) {
        if (chosen.id == device)
            m_replyNames.enqueue(chosen);
    }
    if (error != 0) {
        emit SignalSearchFinish(2);
        return;
    }
    if (groupId.isEmpty()) {
        m_libraries.insert(m_libraries.end(), groups.begin(), groups.end());
        m_currentDevice = device;
        emit SignalSearchFinish(1);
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

void CFaceDatabaseConfig::onOperateAnswer(qlonglong device, int error, int operation,
                                          QString groupId, QString echoedId, QString name)
{
    const int pending = m_pendingOperations.indexOf({device, operation});
    if (pending < 0)
        return;
    m_pendingOperations.removeAt(pending);
    if (error != 0) {
        if (operation >= 1 && operation <= 3)
            emit SignalSearchFinish(operationFailedCode(operation));
        return;
    }
    m_currentDevice = device;
    QString id = groupId;
    int code = 0;
    switch (operation) {
    case 1:
        m_currentLibraryId = groupId;
        code = 3;
        break;
    case 2:
        id = echoedId;
        code = 4;
        break;
    case 3:
        code = 5;
        break;
    default:
        return;
    }
    if (!FaceLibraryBlacklist::Save(m_alarm, device, operation, id, name, m_pendingBlacklist))
        ZTL_LOG(ztl::DLogWarning, "blacklist table not updated for library of device %lld",
                static_cast<long long>(device));
    emit SignalSearchFinish(code);
}

void CFaceDatabaseConfig::onLinkageAnswer(qlonglong device, int error, int operation)
{
    if (operation != 1 || device != m_linkageDevice)
        return;
    m_linkageDevice = -1;
    if (error == 0)
        m_currentDevice = device;
    emit SignalSearchFinish(error == 0 ? 13 : 14);
}

void CFaceDatabaseConfig::onChannelAnswer(qlonglong device, int type, int error)
{
    if (m_channelRequests <= 0 || device != m_currentDevice)
        return;
    --m_channelRequests;
    if (type == static_cast<int>(Halvik::kMsgBindGroupChannels))
        emit SignalSearchFinish(error == 0 ? 6 : 11);
    else
        emit SignalSearchFinish(error == 0 ? 7 : 12);
}

void CFaceDatabaseConfig::onReAbstractAnswer(qlonglong device, int type, int error, int value)
{
    if (type == static_cast<int>(Halvik::kMsgReAbstractProgress)) {
        if (m_reAbstractState == 2 && device == m_reAbstractDevice)
            emit SignalReAbstractProgress(value);
        return;
    }
    if (type == static_cast<int>(Halvik::kMsgReAbstractGroup)) {
        if (!m_reAbstractPending.removeOne(device))
            return;
        if (error != 0) {
            emit SignalSearchFinish(16);
            return;
        }
        m_reAbstractToken = value;
        m_reAbstractDevice = device;
        m_reAbstractState = 2;
        emit SignalSearchFinish(17);
        return;
    }
    if (m_currentOperation != OpStopReAbstract || device != m_reAbstractDevice)
        return;
    m_reAbstractStopped = error == 0;
    emit SignalSearchFinish(error == 0 ? 18 : 19);
}

void CFaceDatabaseConfig::OnSearchFinish(int iRet)
{
    if (!m_intelligent || iRet < 1 || iRet > 19)
        return;
    switch (iRet) {
    case 1:
        fillLibraryTable();
        showOperationStatus();
        m_wait.Finish();
        break;
    case 2:
    case 8:
    case 9:
        m_success = false;
        showOperationStatus();
        m_wait.Finish();
        break;
    case 3:
    case 4:
        m_success = true;
        bindDefenceChannels(false);
        showOperationStatus();
        m_wait.Finish();
        OnBtnSearchGroupInfo(iRet == 3 ? SearchAfterAdd : SearchRefresh);
        break;
    case 10:
        m_success = false;
        [[fallthrough]];
    case 5:
        if (m_deleteQueue.isEmpty()) {
            m_wait.Finish();
            showOperationStatus();
            OnBtnSearchGroupInfo(SearchRefresh);
        } else {
            sendNextDelete();
        }
        break;
    case 6:
        bindDefenceChannels(true);
        break;
    case 11:
        m_channelFailed = true;
        bindDefenceChannels(true);
        break;
    case 12:
    case 14:
        m_channelFailed = true;
        endChannelChain();
        break;
    case 7:
    case 13:
        endChannelChain();
        break;
    case 16:
        m_success = false;
        showOperationStatus();
        break;
    case 17:
        m_success = true;
        showOperationStatus();
        emit SignalShowProgressWidget();
        break;
    case 18:
        m_success = true;
        showOperationStatus();
        break;
    case 19:
        m_success = false;
        showOperationStatus();
        break;
    default:
        break;
    }
}

} // namespace Orlenta
