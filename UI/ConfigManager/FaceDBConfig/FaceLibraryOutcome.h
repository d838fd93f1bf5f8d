#pragma once

namespace Orlenta {

/// What an answer of the library requests came to: the codes that SignalSearchFinish carries to
/// OnSearchFinish.
enum class FaceLibraryOutcome
{
    QueryAnswered = 1,      ///< 524, every library of a device
    QueryFailed = 2,        ///< 524 with an error
    Added = 3,              ///< 525, add succeeded
    Modified = 4,           ///< 525, modify succeeded
    Deleted = 5,            ///< 525, delete succeeded
    ChannelsBound = 6,      ///< 531
    ChannelsUnbound = 7,    ///< 532
    AddFailed = 8,          ///< 525, add failed
    ModifyFailed = 9,       ///< 525, modify failed
    DeleteFailed = 10,      ///< 525, delete failed
    BindFailed = 11,        ///< 531 with an error
    UnbindFailed = 12,      ///< 532 with an error
    Linked = 13,            ///< 526, linkage succeeded
    LinkageFailed = 14,     ///< 526 with an error, or the query before a linkage failed
    Reserved = 15,          ///< never sent
    ReAbstractRefused = 16, ///< 543 with an error
    ReAbstractStarted = 17, ///< 543
    StopConfirmed = 18,     ///< 544
    StopFailed = 19,        ///< 544 with an error
};

constexpr int kFirstFaceLibraryOutcome = 1;
constexpr int kLastFaceLibraryOutcome = 19;

constexpr int ToCode(FaceLibraryOutcome outcome)
{
    return static_cast<int>(outcome);
}

} // namespace Orlenta
