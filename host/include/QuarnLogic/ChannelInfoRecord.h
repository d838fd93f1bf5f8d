#pragma once

#include <cstdint>
#include <string>

/// The device manager's answer for one channel (IDeviceManager::GetChannelInfo).
struct ChannelInfoRecord
{
    int64_t reserved0 = 0;
    int64_t deviceId = 0;
    int64_t reserved1 = 0;
    std::string name;        ///< UTF-8
    int32_t channelNo = 0;   ///< counts from 0
    int32_t channelType = 0; ///< 1 video
};
