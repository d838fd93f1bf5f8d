#pragma once

#include "Common/DeviceNotices.h"

namespace Orlenta {

/// Whether a device change notice takes a device from the search pages: removed or added, without
/// error.
inline bool IsSearchDeviceChange(const DeviceNotifyMessage& message)
{
    return MatchesDeviceNotice(message, {{DeviceNotifyRemoved}, {DeviceNotifyAdded}});
}

/// Whether a device status notice concerns the search pages: a device gone offline (whatever
/// the result), or a login without error.
inline bool IsSearchDeviceStatus(const DeviceNotifyMessage& message)
{
    return MatchesDeviceNotice(
        message, {{DeviceNotifyStatus, false, DeviceNoticeRule::Offline}, {DeviceNotifyLogin}});
}

} // namespace Orlenta
