#pragma once

#include <cstddef>
#include <cstdint>

/// Message codes of DeviceNotifyMessage.
enum DeviceNotifyCode
{
    DeviceNotifyRemoved = 1019,         ///< IQuarnLogicObserver::OnDeviceChangeNotify, no payload
    DeviceNotifyAdded = 1020,           ///< OnDeviceChangeNotify, text: the device name
    DeviceNotifyChannelsChanged = 1030, ///< OnDeviceChangeNotify, text: the device name
    DeviceNotifyStatus = 1038,          ///< OnDeviceStatusNotify, online: non-zero when online
    DeviceNotifyLogin = 1039, ///< OnDeviceStatusNotify: a login to the device ended (result 0
                              ///< logged in); online as for 1038
};

/// The device manager's notification to an observer. Valid only during the call.
struct DeviceNotifyMessage
{
    uint8_t reserved0[12];
    int32_t messageCode; ///< DeviceNotifyCode
    uint8_t reserved1[4];
    int32_t result; ///< 0 when the event reports no error
    uint8_t reserved2[8];
    int64_t deviceId;
    uint8_t online; ///< codes 1038, 1039: non-zero when the device is online
    uint8_t reserved3[7];
    const char* text; ///< codes 1020, 1030: a UTF-8 text, else null
};

static_assert(offsetof(DeviceNotifyMessage, messageCode) == 12);
static_assert(offsetof(DeviceNotifyMessage, result) == 20);
static_assert(offsetof(DeviceNotifyMessage, deviceId) == 32);
static_assert(offsetof(DeviceNotifyMessage, online) == 40);
static_assert(offsetof(DeviceNotifyMessage, text) == 48);
static_assert(sizeof(DeviceNotifyMessage) == 56);
