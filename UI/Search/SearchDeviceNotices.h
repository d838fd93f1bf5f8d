#pragma once

#include <QuarnLogic/DeviceNotifyMessage.h>

namespace Orlenta {

/// Whether a device change notice takes a device from the search pages: removal (1019) or 1020,
/// without error.
inline bool IsSearchDeviceChange(const DeviceNotifyMessage& message)
{
    return (message.messageCode == 1019 || message.messageCode == 1020) && message.result == 0;
}

/// Whether a device status notice concerns the search pages: 1038 of a device gone offline, or
/// 1039 without error.
inline bool IsSearchDeviceStatus(const DeviceNotifyMessage& message)
{
    return (message.messageCode == 1038 && message.online == 0) ||
           (message.messageCode == 1039 && message.result == 0);
}

} // namespace Orlenta
