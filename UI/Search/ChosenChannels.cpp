#include "Search/ChosenChannels.h"

#include "Common/DeviceKinds.h"

#include <QuarnLogic/IDeviceManager.h>
#include <QuarnModel/GroupTreeModel.h>

#include <QStandardItem>

namespace Orlenta {

using QuarnModel::GroupTreeModel;

ChannelChoice ChosenChannels(QuarnLogic::IDeviceManager* deviceManager,
                             const QList<QStandardItem*>& tickedItems)
{
    ChannelChoice out;
    if (!deviceManager)
        return out;
    for (QStandardItem* item : tickedItems) {
        if (!item)
            continue;
        const int64_t id = item->data(GroupTreeModel::IdRole).toLongLong();
        const int type = item->data(GroupTreeModel::NodeTypeRole).toInt();
        if (type == GroupTreeModel::ChannelNode) {
            ChannelInfoRecord record;
            if (deviceManager->GetChannelInfo(id, &record) == 0)
                out.append({record.deviceId, record.channelNo});
        } else if (type == GroupTreeModel::DeviceNode &&
                   deviceManager->GetDeviceType(id) == DeviceKinds::kRecorder) {
            DeviceInfoRecord info;
            if (deviceManager->GetDeviceInfo(id, &info) != 0)
                continue;
            for (int64_t key : info.channelIds) {
                ChannelInfoRecord record;
                if (deviceManager->GetChannelInfo(key, &record) == 0 && record.channelType == 1)
                    out.append({record.deviceId, record.channelNo});
            }
        }
    }
    return out;
}

QList<int64_t> DevicesOf(const ChannelChoice& choice)
{
    QList<int64_t> devices;
    for (const auto& pair : choice) {
        if (!devices.contains(pair.first))
            devices.append(pair.first);
    }
    return devices;
}

void RegisterChannelChoiceMetaType()
{
    qRegisterMetaType<ChannelChoice>("QList<QPair<int64_t,int>>");
}

} // namespace Orlenta
