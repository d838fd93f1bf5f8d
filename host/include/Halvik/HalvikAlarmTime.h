#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// The event time of an alarm as the device reports it (local time of the device).
struct HalvikAlarmTime
{
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

static_assert(offsetof(HalvikAlarmTime, minute) == 16);
static_assert(sizeof(HalvikAlarmTime) == 24);

} // namespace Halvik
