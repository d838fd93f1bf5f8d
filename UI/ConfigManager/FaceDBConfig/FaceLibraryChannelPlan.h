#pragma once

#include <Halvik/FaceGroupRequests.h>
#include <Halvik/FaceLibraryGroupRecord.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orlenta {

/// What a library operation changes of the library's defence channels, and the requests that
/// carry those changes to the device.
namespace FaceLibraryChannelPlan {

/// Threshold of a pending channel that is to be unbound.
constexpr int kUnbind = -1;

/// Parallel lists: a channel and its new threshold (kUnbind: unbind it).
struct ChannelChanges
{
    std::vector<int> channels;
    std::vector<int> thresholds;
    bool IsEmpty() const { return channels.empty(); }
};

/// Without an old record every channel of next; with one, the channels whose threshold is new or
/// changed, then the old record's channels that next no longer has, with kUnbind.
ChannelChanges ComputeChannelChanges(const Halvik::FaceLibraryGroupRecord& next,
                                     const Halvik::FaceLibraryGroupRecord* old);

/// The pending channels to bind, in order.
std::vector<Halvik::GroupChannelBind_t> CollectChannelsToBind(const ChannelChanges& changes);
/// The pending channels to unbind, in order.
std::vector<Halvik::GroupChannelBind_t> CollectChannelsToUnbind(const ChannelChanges& changes);

/// The device-wide defence of a type-1 device: every library of that device in libraries (the
/// answer of a query of all its libraries) that has a channel, except the library currentId, with
/// its first threshold (0 without one).
Halvik::FaceGroupLinkRequest
BuildGroupLinkRequest(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries,
                      int64_t deviceId, const std::string& currentId);

} // namespace FaceLibraryChannelPlan
} // namespace Orlenta
