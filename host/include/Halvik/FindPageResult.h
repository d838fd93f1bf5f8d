#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

/// The match part of one record of a result page: how a found face matched, and its attributes.
struct FindPageMatchRecord
{
    uint8_t reserved0[53];
    uint8_t sex;
    uint8_t reserved1[1924];
    uint8_t glasses; ///< 1 no glasses, 2 glasses
    uint8_t age;
    uint8_t reserved2[228];
    const uint8_t* block; ///< a 32-byte block of the platform
    uint8_t reserved3[27];
    uint8_t blockSize;
    int32_t expression;
    uint8_t similarity; ///< percent
    uint8_t reserved4[3];
    /// year, month, day, hour, minute, second
    int32_t time[6];
    uint8_t reserved5[352];
    int32_t channel;
    uint8_t reserved6[32];
};

static_assert(offsetof(FindPageMatchRecord, sex) == 53);
static_assert(offsetof(FindPageMatchRecord, glasses) == 1978);
static_assert(offsetof(FindPageMatchRecord, age) == 1979);
static_assert(offsetof(FindPageMatchRecord, block) == 2208);
static_assert(offsetof(FindPageMatchRecord, blockSize) == 2243);
static_assert(offsetof(FindPageMatchRecord, expression) == 2244);
static_assert(offsetof(FindPageMatchRecord, similarity) == 2248);
static_assert(offsetof(FindPageMatchRecord, time) == 2252);
static_assert(offsetof(FindPageMatchRecord, channel) == 2628);
static_assert(sizeof(FindPageMatchRecord) == 2664);

/// The person part of one record of a result page. Texts are zero-terminated; name, province,
/// city, nation, library id, library name and address are local 8-bit (GBK), the others UTF-8.
struct FindPagePersonRecord
{
    uint8_t reserved0[24];
    char name[64];
    uint16_t birthYear;
    uint8_t birthMonth;
    uint8_t birthDay;
    uint8_t reserved1;
    uint8_t gender; ///< 1 male, 2 female, 0 unknown
    char certificateNo[50];
    /// The photo (or face picture) on the device; the text belongs to the message.
    const char* photoPath;
    uint8_t reserved2[1897];
    uint8_t certificateType; ///< 1 identity card, 2 passport
    uint8_t reserved3[2];
    char province[64];
    char city[64];
    char uid[32];
    char nation[20];
    char identifier[100];
    char groupId[64];
    char groupName[132];
    char address[156];
    int32_t modelStatus;
    uint8_t reserved4[2432];
    /// The scene picture on the device.
    char scenePath[256];
    uint8_t reserved5[1000];
};

static_assert(offsetof(FindPagePersonRecord, name) == 24);
static_assert(offsetof(FindPagePersonRecord, birthYear) == 88);
static_assert(offsetof(FindPagePersonRecord, birthMonth) == 90);
static_assert(offsetof(FindPagePersonRecord, birthDay) == 91);
static_assert(offsetof(FindPagePersonRecord, gender) == 93);
static_assert(offsetof(FindPagePersonRecord, certificateNo) == 94);
static_assert(offsetof(FindPagePersonRecord, photoPath) == 144);
static_assert(offsetof(FindPagePersonRecord, certificateType) == 2049);
static_assert(offsetof(FindPagePersonRecord, province) == 2052);
static_assert(offsetof(FindPagePersonRecord, city) == 2116);
static_assert(offsetof(FindPagePersonRecord, uid) == 2180);
static_assert(offsetof(FindPagePersonRecord, nation) == 2212);
static_assert(offsetof(FindPagePersonRecord, identifier) == 2232);
static_assert(offsetof(FindPagePersonRecord, groupId) == 2332);
static_assert(offsetof(FindPagePersonRecord, groupName) == 2396);
static_assert(offsetof(FindPagePersonRecord, address) == 2528);
static_assert(offsetof(FindPagePersonRecord, modelStatus) == 2684);
static_assert(offsetof(FindPagePersonRecord, scenePath) == 5120);
static_assert(sizeof(FindPagePersonRecord) == 6376);

/// One result page of a find: up to 20 records, match record i belonging to person record i.
/// A plain value (copied whole through queued signals); zero-filled when made with {}.
struct FindPageResult
{
    static constexpr int kMaxRecords = 20;

    uint32_t reserved0;
    int32_t count; ///< valid records, 0 to 20
    FindPageMatchRecord matches[kMaxRecords];
    FindPagePersonRecord persons[kMaxRecords];
    uint8_t reserved1[24];
};

static_assert(offsetof(FindPageResult, count) == 4);
static_assert(offsetof(FindPageResult, matches) == 8);
static_assert(offsetof(FindPageResult, persons) == 53288);
static_assert(offsetof(FindPageResult, reserved1) == 180808);
static_assert(sizeof(FindPageResult) == 180832);

Q_DECLARE_METATYPE(FindPageResult)
