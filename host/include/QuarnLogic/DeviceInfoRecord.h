#pragma once

#include <cstdint>
#include <set>
#include <string>

/// The device manager's answer for one device (IDeviceManager::GetDeviceInfo). Texts are UTF-8.
struct DeviceInfoRecord
{
    int64_t deviceId = 0;
    int64_t reserved0 = 0;
    std::string name;
    std::string address;
    int32_t reserved1 = 0;
    std::string reserved2;
    std::string reserved3;
    int32_t reserved4 = 0;
    int32_t reserved5 = 0;
    /// The keys of the device's channels (IDeviceManager::GetChannelInfo), ascending.
    std::set<int64_t> channelIds;
};
