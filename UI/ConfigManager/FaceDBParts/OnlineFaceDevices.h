#pragma once

#include <QuarnLogic/DeviceInfoRecord.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

/// A device that can hold face libraries, as the device lists show it.
struct OnlineFaceDevice
{
    int64_t id = -1;
    QString name;
};

/// The devices of the manager that are online, of a face type and with an answered record, in the
/// manager's order. None for a null manager.
std::vector<OnlineFaceDevice> OnlineFaceDevices(QuarnLogic::IDeviceManager* deviceManager);

} // namespace Orlenta
