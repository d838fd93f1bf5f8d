#pragma once

namespace QuarnLogic {

struct DeviceNotifyMessage;

/// A device observer. The device manager calls it on a host thread; observers copy what they need
/// and return 0 (-1 for a null message).
class IQuarnLogicObserver
{
public:
    virtual int OnDeviceChangeNotify(const DeviceNotifyMessage* message) = 0;
    virtual int OnDeviceStatusNotify(const DeviceNotifyMessage* message) = 0;
    virtual ~IQuarnLogicObserver() = default;
};

} // namespace QuarnLogic
