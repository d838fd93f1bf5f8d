#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// The common head of every platform callback message. Each kind of message continues with its
/// own fields; the message type tells which (see the message structs that embed this head).
struct HalvikCBMessage
{
    uint8_t reserved0[8];
    uint32_t messageType; ///< 452 alarms, 502 to 545 intelligent-interface answers
    uint8_t reserved1[8];
    int32_t result; ///< 0 success
    int64_t deviceId;
};

static_assert(offsetof(HalvikCBMessage, messageType) == 8);
static_assert(offsetof(HalvikCBMessage, result) == 20);
static_assert(offsetof(HalvikCBMessage, deviceId) == 24);
static_assert(sizeof(HalvikCBMessage) == 32);

/// A platform callback: the platform handle, the message (valid only during the call) and the
/// user pointer given at registration. Answers 0, or -1 for a null message or user pointer.
using HalvikCallback = int (*)(int handle, const HalvikCBMessage* message, void* user);

} // namespace Halvik
