#pragma once

#include <Halvik/HalvikCBMessage.h>

namespace Halvik {

/// Message type of an alarm (HalvikCBMessage::messageType).
constexpr uint32_t kHalvikAlarmMessage = 452;
/// Alarm types (HalvikAlarmMessage::alarmType).
constexpr int32_t kHalvikAlarmFaceDetect = 326; ///< block: HalvikFaceDetectInfo
constexpr int32_t kHalvikAlarmFaceRecog = 579;  ///< block: HalvikFaceRecogInfo

/// An alarm message (type 452). The block and the picture buffer belong to the platform and are
/// valid only during the callback.
struct HalvikAlarmMessage
{
    HalvikCBMessage head;
    char cameraId[64]; ///< "<device id>$1$0$<channel number>", zero-terminated
    uint8_t reserved2[516];
    int32_t alarmType;
    uint8_t reserved3[1048];
    char ruleTag[64]; ///< zero-terminated; "custom..." marks a rule-tagged detection
    uint8_t reserved4[4160];
    const void* alarmInfo; ///< the block of the alarm type
    uint8_t reserved5[8];
    const char* pictureBuffer; ///< every picture of the alarm, back to back
    uint32_t pictureBufferSize;
    uint8_t reserved6[4];
};

static_assert(offsetof(HalvikAlarmMessage, cameraId) == 32);
static_assert(offsetof(HalvikAlarmMessage, alarmType) == 612);
static_assert(offsetof(HalvikAlarmMessage, ruleTag) == 1664);
static_assert(offsetof(HalvikAlarmMessage, alarmInfo) == 5888);
static_assert(offsetof(HalvikAlarmMessage, pictureBuffer) == 5904);
static_assert(offsetof(HalvikAlarmMessage, pictureBufferSize) == 5912);
static_assert(sizeof(HalvikAlarmMessage) == 5920);

} // namespace Halvik
