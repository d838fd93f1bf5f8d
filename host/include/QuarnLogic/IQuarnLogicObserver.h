#pragma once

#include <QuarnLogic/DeviceNotifyMessage.h>

namespace QuarnLogic {

/// A device observer (IDeviceManager::AddObserver). The device manager calls it on a host thread
/// of its own; observers copy what they need (the message is valid only during the call), touch no
/// widget there, and answer 0 (-1 for a null message).
class IQuarnLogicObserver
{
public:
    /// Codes 1019 (device removed), 1020 (device added) and 1030 (channels of a device changed).
    virtual int OnDeviceChangeNotify(const DeviceNotifyMessage* message) = 0;
    /// Codes 1038 (device status; DeviceNotifyMessage::online) and 1039 (login to a device).
    virtual int OnDeviceStatusNotify(const DeviceNotifyMessage* message) = 0;
    virtual ~IQuarnLogicObserver() = default;
};

} // namespace QuarnLogic
