#pragma once

#include <cstdint>
#include <vector>

namespace QuarnLogic {

class IChannel;

/// One device, taken with IDeviceManager::GetDevice: a snapshot of the device at that moment. The
/// taker calls Release once; channels taken from it stay valid after that until their own Release.
class IDevice
{
public:
    /// The device kind; 1, 2, 3 and 5 are face devices.
    virtual int GetDeviceKind() = 0;
    /// UTF-8, valid until Release.
    virtual const char* GetName() = 0;
    /// Fills out with the numbers of the device's channels of that kind (1 video), ascending.
    virtual int GetChannelIds(int kind, std::vector<int>* out) = 0;
    /// The channel of that kind and number, or null.
    virtual IChannel* GetChannel(int kind, int channelNo) = 0;
    /// The device's checks of one channel (see IDeviceManager::GetChannelFilterFlag).
    virtual bool CheckChannelAbility1(int channelNo) = 0;
    virtual bool CheckChannelAbility2(int channelNo) = 0;
    virtual void Release() = 0;
    /// The number of streams the device offers (2 or more: a main and an assist stream).
    virtual int GetStreamCount() = 0;

protected:
    virtual ~IDevice() = default;
};

} // namespace QuarnLogic
