#pragma once

#include <Halvik/HalvikCBMessage.h>

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// Message 502: the intelligent rules of a camera's live stream, the answer to
/// IHalvikIntelligent::RequestIvsRule. The rule data is valid only during the callback.
struct HalvikIvsRuleMessage
{
    HalvikCBMessage head; ///< messageType kIvsRuleMessage
    uint8_t reserved0[88];
    int32_t session; ///< the stream session the rules were asked for
    uint8_t reserved1[4];
    const void* ruleData;
    int32_t ruleLength; ///< bytes at ruleData
    uint8_t reserved2[4];

    static constexpr uint32_t kIvsRuleMessage = 502;
};

static_assert(offsetof(HalvikIvsRuleMessage, head.messageType) == 8, "HalvikIvsRuleMessage layout");
static_assert(offsetof(HalvikIvsRuleMessage, session) == 120, "HalvikIvsRuleMessage layout");
static_assert(offsetof(HalvikIvsRuleMessage, ruleData) == 128, "HalvikIvsRuleMessage layout");
static_assert(offsetof(HalvikIvsRuleMessage, ruleLength) == 136, "HalvikIvsRuleMessage layout");
static_assert(sizeof(HalvikIvsRuleMessage) == 144, "HalvikIvsRuleMessage layout");

} // namespace Halvik
