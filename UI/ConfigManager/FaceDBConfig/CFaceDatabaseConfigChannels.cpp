// The defence channels of a library after an add or modify: bind, unbind, or the device-wide
// linkage of devices that keep one threshold a library.
#include "ConfigManager/FaceDBConfig/CFaceDatabaseConfig.h"

#include "ConfigManager/FaceDBConfig/FaceDBPageHelpers.h"

#include <Halvik/FaceLibraryMessages.h>
#include <Halvik/IHalvikIntelligent.h>
#include <QuarnLogic/IDeviceManager.h>

namespace Orlenta {
using namespace FaceDBPage;

void CFaceDatabaseConfig::bindDefenceChannels(bool secondPass)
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
            if (type == 1) {
                // The device keeps one threshold a library for all of them: the request is built
                // from a query of all its libraries, not from what the table happens to hold.
                m_linkWithCurrent = true;
                m_bindBindThreshold = bind.front().threshold;
                queryLibrary(m_currentDevice, QString(), true);
            } else {
                ++m_channelRequests;
                send(Halvik::kMsgBindGroupChannels, [&] {
                    return m_intelligent->BindGroupChannels(m_currentDevice, &id, &bind);
                });
            }
            return;
        }
    }
    std::vector<Halvik::GroupChannelBind_t> unbind =
        FaceLibraryChannelPlan::CollectChannelsToUnbind(m_pending);
    if (!unbind.empty()) {
        if (type == 1) {
            m_linkWithCurrent = false;
            queryLibrary(m_currentDevice, QString(), true);
        } else {
            ++m_channelRequests;
            send(Halvik::kMsgUnbindGroupChannels, [&] {
                return m_intelligent->UnbindGroupChannels(m_currentDevice, &id, &unbind);
            });
        }
        return;
    }
    endChannelChain();
}

void CFaceDatabaseConfig::sendLinkage(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries)
{
    Halvik::FaceGroupLinkRequest request = FaceLibraryChannelPlan::BuildGroupLinkRequest(
        libraries, m_currentDevice, m_currentLibraryId.toStdString());
    if (m_linkWithCurrent) {
        request.groupIds.push_back(m_currentLibraryId.toStdString());
        request.thresholds.push_back(m_bindBindThreshold);
    }
    m_linkageDevice = m_currentDevice;
    send(Halvik::kMsgGroupLinkage,
         [&] { return m_intelligent->SetGroupLinkage(m_currentDevice, 1, &request); });
}

void CFaceDatabaseConfig::endChannelChain()
{
    if (m_channelFailed) {
        m_channelFailed = false;
        showText(m_channelOperation == OpAdd ? tr("Failed to add face library!")
                                             : tr("Modify face library failed!"));
    }
    queryLibrary(m_currentDevice, m_currentLibraryId);
}

} // namespace Orlenta
