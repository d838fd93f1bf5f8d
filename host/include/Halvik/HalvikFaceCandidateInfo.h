#pragma once

#include <Halvik/HalvikFacePicInfo.h>

namespace Halvik {

/// One candidate of a face-recognition alarm: a person of a face library with the library
/// pictures that matched. Texts are the devices' local 8-bit text.
struct HalvikFaceCandidateInfo
{
    uint8_t reserved0[16];
    uint16_t birthYear;
    uint8_t birthMonth;
    uint8_t birthDay;
    char cardId[32]; ///< certificate number, zero-terminated
    uint8_t reserved1[1];
    uint8_t sex;
    uint16_t pictureCount; ///< used entries of pictures
    HalvikFacePicInfo pictures[48];
    uint8_t reserved2[1];
    uint8_t cardType;
    uint8_t reserved3[2];
    char province[64];
    char city[64];
    char name[64];
    uint8_t reserved4[52];
    const char* groupName; ///< face library name, zero-terminated; may be null
    uint8_t reserved5[16];
    uint8_t similarity;
    uint8_t reserved6[27];
    char address[256];
    uint8_t reserved7[132];
};

static_assert(offsetof(HalvikFaceCandidateInfo, birthYear) == 16);
static_assert(offsetof(HalvikFaceCandidateInfo, birthMonth) == 18);
static_assert(offsetof(HalvikFaceCandidateInfo, birthDay) == 19);
static_assert(offsetof(HalvikFaceCandidateInfo, cardId) == 20);
static_assert(offsetof(HalvikFaceCandidateInfo, sex) == 53);
static_assert(offsetof(HalvikFaceCandidateInfo, pictureCount) == 54);
static_assert(offsetof(HalvikFaceCandidateInfo, pictures) == 56);
static_assert(offsetof(HalvikFaceCandidateInfo, cardType) == 1977);
static_assert(offsetof(HalvikFaceCandidateInfo, province) == 1980);
static_assert(offsetof(HalvikFaceCandidateInfo, city) == 2044);
static_assert(offsetof(HalvikFaceCandidateInfo, name) == 2108);
static_assert(offsetof(HalvikFaceCandidateInfo, groupName) == 2224);
static_assert(offsetof(HalvikFaceCandidateInfo, similarity) == 2248);
static_assert(offsetof(HalvikFaceCandidateInfo, address) == 2276);
static_assert(sizeof(HalvikFaceCandidateInfo) == 2664);

} // namespace Halvik
