#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"

#include "Common/DeviceKinds.h"

#include <QuarnLogic/IDeviceManager.h>

namespace Orlenta {

std::vector<OnlineFaceDevice> OnlineFaceDevices(QuarnLogic::IDeviceManager* deviceManager)
{
    std::vector<OnlineFaceDevice> devices;
    if (!deviceManager)
        return devices;
    std::vector<int64_t> ids;
    deviceManager->GetDeviceIds(&ids);
    for (int64_t id : ids) {
        if (!deviceManager->IsDeviceOnline(id) ||
            !DeviceKinds::IsFaceDevice(deviceManager->GetDeviceType(id)))
            continue;
        DeviceInfoRecord record;
        if (deviceManager->GetDeviceInfo(id, &record) != 0)
            continue;
        devices.push_back({id, QString::fromStdString(record.name)});
    }
    return devices;
}

} // namespace Orlenta
