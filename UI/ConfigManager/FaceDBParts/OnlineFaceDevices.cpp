#include "ConfigManager/FaceDBParts/OnlineFaceDevices.h"

#include <QuarnLogic/IDeviceManager.h>

namespace Orlenta {
namespace {

bool isFaceDevice(int type)
{
    return type == 1 || type == 2 || type == 3 || type == 5;
}

} // namespace

std::vector<OnlineFaceDevice> OnlineFaceDevices(QuarnLogic::IDeviceManager* deviceManager)
{
    std::vector<OnlineFaceDevice> devices;
    if (!deviceManager)
        return devices;
    std::vector<int64_t> ids;
    deviceManager->GetDeviceIds(&ids);
    for (int64_t id : ids) {
        if (!deviceManager->IsDeviceOnline(id) || !isFaceDevice(deviceManager->GetDeviceType(id)))
            continue;
        DeviceInfoRecord record;
        if (deviceManager->GetDeviceInfo(id, &record) != 0)
            continue;
        devices.push_back({id, QString::fromStdString(record.name)});
    }
    return devices;
}

} // namespace Orlenta
