#include "Common/DeviceNotices.h"

namespace Orlenta {

bool MatchesDeviceNotice(const DeviceNotifyMessage& message,
                         std::initializer_list<DeviceNoticeRule> rules)
{
    for (const DeviceNoticeRule& rule : rules) {
        if (message.messageCode != rule.code)
            continue;
        if (rule.withoutError && message.result != 0)
            continue;
        if (rule.online == DeviceNoticeRule::Offline && message.online != 0)
            continue;
        if (rule.online == DeviceNoticeRule::Online && message.online == 0)
            continue;
        return true;
    }
    return false;
}

} // namespace Orlenta
