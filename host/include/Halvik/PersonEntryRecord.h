#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Where one picture lies inside the picture buffer passed beside a person or find record.
struct PictureDescriptor
{
    uint32_t offset = 0;
    uint32_t length = 0; ///< bytes
    uint8_t reserved[12] = {};
};

static_assert(offsetof(PictureDescriptor, offset) == 0);
static_assert(offsetof(PictureDescriptor, length) == 4);
static_assert(offsetof(PictureDescriptor, reserved) == 8);
static_assert(sizeof(PictureDescriptor) == 20);

/// The platform's person block: one person of a device face library, as person operations and
/// find conditions carry it. Name, nation, province, city, address and library name are local
/// 8-bit (GBK) text; certificate number, UID, identifier and library id are UTF-8.
struct PersonEntryRecord
{
    uint16_t birthYear = 0;
    uint8_t birthMonth = 0;
    uint8_t birthDay = 0;
    uint8_t reserved0 = 1;
    uint8_t gender = 1; ///< 0 not stated, 1 male, 2 female
    std::string certificateNo;
    std::vector<PictureDescriptor> pictures;
    int32_t reserved1 = 0;
    int32_t certificateType = 0; ///< 1 identity card, 2 passport
    uint8_t reserved2 = 0;
    uint8_t reserved3 = 0;
    int32_t reserved4 = 0;
    std::string reserved5;
    std::string nation;
    std::string province;
    std::string city;
    std::string address;
    std::string name;
    std::string uid;
    std::string identifier;
    std::string groupId;
    std::string groupName;
    std::string reserved6;
    int32_t reserved7[7] = {};
};
