#pragma once

#include <QuarnLogic/ChannelInfoRecord.h>
#include <QuarnLogic/DeviceInfoRecord.h>
#include <QuarnLogic/IChannel.h>
#include <QuarnLogic/IDevice.h>
#include <QuarnLogic/IQuarnLogicObserver.h>

#include <cstdint>
#include <vector>

namespace QuarnLogic {

/// The host's device registry. Safe to call from any thread; answers reflect the moment of the
/// call.
class IDeviceManager
{
public:
    virtual ~IDeviceManager() = default;

    /// Notifications reach observer until RemoveObserver. Answers 0, -1 for null.
    virtual int AddObserver(IQuarnLogicObserver* observer) = 0;
    /// Answers once no call to observer is in flight; none follows. Answers 0, -1 when unknown.
    virtual int RemoveObserver(IQuarnLogicObserver* observer) = 0;

    /// 0 and out filled when the device exists, else non-zero.
    virtual int GetDeviceInfo(int64_t deviceId, DeviceInfoRecord* out) = 0;
    /// A snapshot of the device, or null; the caller releases it.
    virtual IDevice* GetDevice(int64_t deviceId) = 0;
    /// The device type; 1, 2, 3 and 5 are face devices; 0 for an unknown device.
    virtual int GetDeviceType(int64_t deviceId) = 0;
    virtual bool IsDeviceOnline(int64_t deviceId) = 0;
    /// The number of the device's channels of that type (1 video); 0 for an unknown device.
    virtual int GetChannelCount(int64_t deviceId, int channelType) = 0;
    /// True when only channels that pass IDevice::CheckChannelAbility1/2 are to be offered.
    virtual bool GetChannelFilterFlag(int64_t deviceId) = 0;
    /// 2 when the channel may be previewed (device online and channel in service), else 0.
    virtual int GetChannelState(int64_t deviceId, int channelNo) = 0;
    /// Every device id, in the manager's order. Answers 0, -1 for null.
    virtual int GetDeviceIds(std::vector<int64_t>* out) = 0;
    /// 0 and out filled when a channel has that key (DeviceInfoRecord::channelIds), else non-zero.
    virtual int GetChannelInfo(int64_t channelId, ChannelInfoRecord* out) = 0;
};

} // namespace QuarnLogic
