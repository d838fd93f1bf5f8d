#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvik {

/// One of the 48 opaque entries of a library record: copied with the record, never interpreted.
struct FaceLibraryGroupEntry
{
    int32_t value = 0;
    uint8_t data[24] = {};
};

static_assert(sizeof(FaceLibraryGroupEntry) == 28);

/// One face library (a "group") of a recognition device as the platform describes it: the list
/// of a query answer (message 524) and the argument of OperateFaceGroup (echoed in 525).
/// Thresholds and channel ids are read pairwise by index.
struct FaceLibraryGroupRecord
{
    static constexpr int kEntryCount = 48;

    int64_t deviceId = 0; ///< set by the platform in query answers
    int32_t reserved0 = 0;
    uint8_t reserved1[4] = {};
    std::string groupId;   ///< UTF-8; empty in a new library's record
    std::string groupName; ///< local 8-bit (GBK)
    std::string reserved2;
    int32_t personCount = 0;
    uint8_t reserved3[4] = {};
    std::vector<int> thresholds; ///< similarity 0 to 100, parallel to channelIds
    std::vector<int> channelIds;
    FaceLibraryGroupEntry entries[kEntryCount] = {};
    int32_t blacklist = 0; ///< 0 or 1
    uint8_t reserved4[4] = {};
};

static_assert(offsetof(FaceLibraryGroupRecord, groupId) == 16);
static_assert(offsetof(FaceLibraryGroupRecord, groupName) == 48);
static_assert(offsetof(FaceLibraryGroupRecord, reserved2) == 80);
static_assert(offsetof(FaceLibraryGroupRecord, personCount) == 112);
static_assert(offsetof(FaceLibraryGroupRecord, thresholds) == 120);
static_assert(offsetof(FaceLibraryGroupRecord, channelIds) == 144);
static_assert(offsetof(FaceLibraryGroupRecord, entries) == 168);
static_assert(offsetof(FaceLibraryGroupRecord, blacklist) == 1512);
static_assert(sizeof(FaceLibraryGroupRecord) == 1520);

} // namespace Halvik

Q_DECLARE_METATYPE(Halvik::FaceLibraryGroupRecord)
