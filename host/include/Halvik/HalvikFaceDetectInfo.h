#pragma once

#include <Halvik/HalvikAlarmTime.h>

namespace Halvik {

/// Picture kinds of a face-detection alarm (HalvikFaceDetectInfo::pictureKind).
constexpr uint8_t kHalvikPictureScene = 0;
constexpr uint8_t kHalvikPictureFace = 2;

/// The block of a face-detection alarm (type 326): one picture of a detected face. The pictures
/// of one face share groupId; the group holds pictureCount + 1 alarms.
struct HalvikFaceDetectInfo
{
    int32_t channel;
    uint8_t reserved0[140];
    HalvikAlarmTime time;
    uint8_t reserved1[16];
    int32_t objectId;
    uint8_t reserved2[660];
    int32_t groupId;
    uint8_t reserved3[27];
    uint8_t pictureKind; ///< kHalvikPictureFace, kHalvikPictureScene, other: no picture
    uint8_t reserved4[42];
    uint8_t strangerMark;  ///< 't' marks a stranger
    uint8_t pictureNumber; ///< goes into the face picture's file name
    uint8_t reserved5[352];
    int32_t sex;
    int32_t age;
    int32_t featureCount;
    int32_t features[32];
    int32_t pictureCount; ///< announced pictures of the group
    uint8_t reserved6[1692];
    int32_t race;
    int32_t eyeState;
    int32_t faceState;
    int32_t mask;
    int32_t beard;
    uint8_t reserved7[4];
};

static_assert(offsetof(HalvikFaceDetectInfo, time) == 144);
static_assert(offsetof(HalvikFaceDetectInfo, objectId) == 184);
static_assert(offsetof(HalvikFaceDetectInfo, groupId) == 848);
static_assert(offsetof(HalvikFaceDetectInfo, pictureKind) == 879);
static_assert(offsetof(HalvikFaceDetectInfo, strangerMark) == 922);
static_assert(offsetof(HalvikFaceDetectInfo, pictureNumber) == 923);
static_assert(offsetof(HalvikFaceDetectInfo, sex) == 1276);
static_assert(offsetof(HalvikFaceDetectInfo, age) == 1280);
static_assert(offsetof(HalvikFaceDetectInfo, featureCount) == 1284);
static_assert(offsetof(HalvikFaceDetectInfo, features) == 1288);
static_assert(offsetof(HalvikFaceDetectInfo, pictureCount) == 1416);
static_assert(offsetof(HalvikFaceDetectInfo, race) == 3112);
static_assert(offsetof(HalvikFaceDetectInfo, beard) == 3128);
static_assert(sizeof(HalvikFaceDetectInfo) == 3136);

} // namespace Halvik
