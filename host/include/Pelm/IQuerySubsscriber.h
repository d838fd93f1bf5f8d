#pragma once

#include <cstddef>
#include <cstdint>

namespace Pelm {

/// One recording of a record query.
struct RecordFileInfo
{
    uint8_t reserved0[136];
    int32_t begin[6]; ///< year, month, day, hour, minute, second
    int32_t end[6];
    uint8_t reserved1[196 - 184];
};

static_assert(offsetof(RecordFileInfo, begin) == 136, "RecordFileInfo layout");
static_assert(offsetof(RecordFileInfo, end) == 160, "RecordFileInfo layout");
static_assert(sizeof(RecordFileInfo) == 196, "RecordFileInfo layout");

/// Receives the answers of a record query on a thread of the query client. Every slot answers 0
/// when handled.
class IQuerySubsscriber
{
public:
    virtual ~IQuerySubsscriber() = default;
    virtual int OnQueryState(int state, void* user) = 0;
    /// The recordings found (count of them at records; null when the query failed).
    virtual int OnQueryRecords(const RecordFileInfo* records, int count, void* user) = 0;
};

} // namespace Pelm
