#pragma once

#include <QuarnLogic/DeviceNotifyMessage.h>

#include <initializer_list>

namespace Orlenta {

/// One kind of device notice an observer acts on: its code, whether it must come without error
/// and, for status notices, which online state it must report.
struct DeviceNoticeRule
{
    enum OnlineState
    {
        AnyState,
        Offline,
        Online
    };

    DeviceNotifyCode code;
    bool withoutError = true;
    OnlineState online = AnyState;
};

/// Whether message matches one of rules.
bool MatchesDeviceNotice(const DeviceNotifyMessage& message,
                         std::initializer_list<DeviceNoticeRule> rules);

} // namespace Orlenta
