#pragma once

#include <cstddef>
#include <cstdint>

/// The condition of a person find in one face library (IHalvikIntelligent::StartFindGroupPerson,
/// StartFindFaceDBPerson). Texts are zero-terminated; fields not named here stay zero.
struct PersonFindCondition
{
    uint32_t size = sizeof(PersonFindCondition);
    uint8_t reserved0[2252] = {};
    int32_t option0 = 68;
    uint8_t reserved1[52] = {};
    int32_t option1 = 10000;
    uint8_t reserved2[8] = {};
    int32_t option2 = 10664;
    uint8_t reserved3[320] = {};
    int32_t option3 = 1;
    int32_t option4 = 1;
    char groupId[64] = {}; ///< Latin-1
    uint8_t reserved4[10284] = {};
    int32_t option5 = 0;
    int32_t option6 = 1;
    uint8_t reserved5[4] = {};
    char nameFilter[64] = {}; ///< local 8-bit: "*", the name, "*"
    uint8_t reserved6[5] = {};
    uint8_t gender = 0;              ///< low byte of -1 all, 1 male, 2 female
    char certificateFilter[32] = {}; ///< "*", the number, "*"
    uint16_t option7 = 10;
    uint8_t reserved7[16] = {};
    uint8_t* buffer = nullptr; ///< 256 bytes of the writer
    uint8_t reserved8[4] = {};
    int32_t bufferSize = 256;
    uint8_t reserved9[1889] = {};
    uint8_t certificateType = 0; ///< low byte of -1 all, 1 identity card, 2 passport
    uint8_t reserved10[282] = {};
    char groupIdAgain[64] = {}; ///< Latin-1
    char groupName[128] = {};   ///< Latin-1
    uint8_t reserved11[160] = {};
    int32_t modelStatus = 0; ///< 0 all
    uint8_t reserved12[2184] = {};
};

static_assert(offsetof(PersonFindCondition, option0) == 2256);
static_assert(offsetof(PersonFindCondition, option1) == 2312);
static_assert(offsetof(PersonFindCondition, option2) == 2324);
static_assert(offsetof(PersonFindCondition, option3) == 2648);
static_assert(offsetof(PersonFindCondition, option4) == 2652);
static_assert(offsetof(PersonFindCondition, groupId) == 2656);
static_assert(offsetof(PersonFindCondition, option5) == 13004);
static_assert(offsetof(PersonFindCondition, option6) == 13008);
static_assert(offsetof(PersonFindCondition, nameFilter) == 13016);
static_assert(offsetof(PersonFindCondition, gender) == 13085);
static_assert(offsetof(PersonFindCondition, certificateFilter) == 13086);
static_assert(offsetof(PersonFindCondition, option7) == 13118);
static_assert(offsetof(PersonFindCondition, buffer) == 13136);
static_assert(offsetof(PersonFindCondition, bufferSize) == 13148);
static_assert(offsetof(PersonFindCondition, certificateType) == 15041);
static_assert(offsetof(PersonFindCondition, groupIdAgain) == 15324);
static_assert(offsetof(PersonFindCondition, groupName) == 15388);
static_assert(offsetof(PersonFindCondition, modelStatus) == 15676);
static_assert(sizeof(PersonFindCondition) == 17864);
