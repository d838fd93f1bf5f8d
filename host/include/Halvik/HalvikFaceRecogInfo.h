#pragma once

#include <Halvik/HalvikAlarmTime.h>
#include <Halvik/HalvikFaceCandidateInfo.h>

namespace Halvik {

/// The block of a face-recognition alarm (type 579): the face, an optional scene picture and the
/// candidates the device matched.
struct HalvikFaceRecogInfo
{
    int32_t channel;
    uint8_t reserved0[132];
    HalvikAlarmTime time;
    uint8_t reserved1[12];
    int32_t objectId;
    uint8_t reserved2[424];
    HalvikFacePicInfo facePicture;
    uint8_t reserved3[224];
    int32_t candidateCount; ///< used entries of candidates
    uint8_t reserved4[4];
    HalvikFaceCandidateInfo candidates[50];
    uint8_t reserved5[1];
    uint8_t pictureNumber; ///< goes into the face and candidate file names
    uint8_t reserved6[2];
    int32_t hasScenePicture; ///< non-zero when scenePicture is set
    HalvikFacePicInfo scenePicture;
    uint8_t reserved7[400];
    int32_t sex;
    int32_t age;
    int32_t featureCount;
    int32_t features[32];
    int32_t race;
    int32_t eyeState;
    int32_t faceState;
    int32_t mask;
    int32_t beard;
};

static_assert(offsetof(HalvikFaceRecogInfo, time) == 136);
static_assert(offsetof(HalvikFaceRecogInfo, objectId) == 172);
static_assert(offsetof(HalvikFaceRecogInfo, facePicture) == 600);
static_assert(offsetof(HalvikFaceRecogInfo, facePicture.dwFileLenth) == 604);
static_assert(offsetof(HalvikFaceRecogInfo, candidateCount) == 864);
static_assert(offsetof(HalvikFaceRecogInfo, candidates) == 872);
static_assert(offsetof(HalvikFaceRecogInfo, pictureNumber) == 134073);
static_assert(offsetof(HalvikFaceRecogInfo, hasScenePicture) == 134076);
static_assert(offsetof(HalvikFaceRecogInfo, scenePicture) == 134080);
static_assert(offsetof(HalvikFaceRecogInfo, sex) == 134520);
static_assert(offsetof(HalvikFaceRecogInfo, age) == 134524);
static_assert(offsetof(HalvikFaceRecogInfo, featureCount) == 134528);
static_assert(offsetof(HalvikFaceRecogInfo, features) == 134532);
static_assert(offsetof(HalvikFaceRecogInfo, race) == 134660);
static_assert(offsetof(HalvikFaceRecogInfo, beard) == 134676);
static_assert(sizeof(HalvikFaceRecogInfo) == 134680);

} // namespace Halvik
