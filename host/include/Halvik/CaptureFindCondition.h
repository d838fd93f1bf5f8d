#pragma once

#include <Halvik/PersonEntryRecord.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

static_assert(sizeof(PersonEntryRecord) == 464);

/// The time part of a capture find: the searched range and a few options.
struct FaceFindTimeBlock
{
    /// year, month, day, hour, minute, second
    uint16_t start[6] = {1970, 1, 1, 0, 0, 0};
    uint16_t end[6] = {1970, 1, 1, 0, 0, 0};
    std::string reserved0;
    std::vector<int32_t> options;
    int32_t optionFlag = 0;
    std::vector<std::string> reserved1;
    uint16_t reserved2[6] = {1970, 1, 1, 0, 0, 0};
    uint16_t reserved3[6] = {1970, 1, 1, 0, 0, 0};
};

static_assert(offsetof(FaceFindTimeBlock, end) == 12);
static_assert(offsetof(FaceFindTimeBlock, reserved0) == 24);
static_assert(offsetof(FaceFindTimeBlock, options) == 56);
static_assert(offsetof(FaceFindTimeBlock, optionFlag) == 80);
static_assert(offsetof(FaceFindTimeBlock, reserved1) == 88);
static_assert(offsetof(FaceFindTimeBlock, reserved2) == 112);
static_assert(offsetof(FaceFindTimeBlock, reserved3) == 124);
static_assert(sizeof(FaceFindTimeBlock) == 136);

/// A search of a device's face snapshots by a face picture
/// (IHalvikIntelligent::StartFindFaceRecognition), answered by message 513 (or 530).
struct CaptureFindCondition
{
    uint8_t kind = 1;
    PersonEntryRecord person; ///< pictures: one descriptor for the searched face
    int32_t mode0 = 1;
    int32_t reserved0 = 0;
    std::vector<int32_t> reserved1;
    int32_t mode1 = 1;
    int32_t similarity = 90; ///< percent, 0 to 100
    int32_t reserved2 = 0;
    FaceFindTimeBlock time;
    const char* bytes = nullptr; ///< the searched face picture file
    int32_t size = 0;
};

static_assert(offsetof(CaptureFindCondition, person) == 8);
static_assert(offsetof(CaptureFindCondition, mode0) == 472);
static_assert(offsetof(CaptureFindCondition, reserved0) == 476);
static_assert(offsetof(CaptureFindCondition, reserved1) == 480);
static_assert(offsetof(CaptureFindCondition, mode1) == 504);
static_assert(offsetof(CaptureFindCondition, similarity) == 508);
static_assert(offsetof(CaptureFindCondition, reserved2) == 512);
static_assert(offsetof(CaptureFindCondition, time) == 520);
static_assert(offsetof(CaptureFindCondition, bytes) == 656);
static_assert(offsetof(CaptureFindCondition, size) == 664);
static_assert(sizeof(CaptureFindCondition) == 672);
