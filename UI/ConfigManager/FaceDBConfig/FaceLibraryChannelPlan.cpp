#include "ConfigManager/FaceDBConfig/FaceLibraryChannelPlan.h"

#include <algorithm>

namespace Orlenta {
namespace FaceLibraryChannelPlan {
namespace {

size_t pairCount(const Halvik::FaceLibraryGroupRecord& record)
{
    return std::min(record.channelIds.size(), record.thresholds.size());
}

} // namespace

ChannelChanges ComputeChannelChanges(const Halvik::FaceLibraryGroupRecord& next,
                                     const Halvik::FaceLibraryGroupRecord* old)
{
    ChannelChanges changes;
    if (!old) {
        changes.channels = next.channelIds;
        changes.thresholds = next.thresholds;
        return changes;
    }
    const size_t nextCount = pairCount(next);
    const size_t oldCount = pairCount(*old);
    for (size_t i = 0; i < nextCount; ++i) {
        const int channel = next.channelIds[i];
        const int threshold = next.thresholds[i];
        bool unchanged = false;
        for (size_t j = 0; j < oldCount; ++j) {
            if (old->channelIds[j] == channel) {
                unchanged = old->thresholds[j] == threshold;
                break;
            }
        }
        if (!unchanged) {
            changes.channels.push_back(channel);
            changes.thresholds.push_back(threshold);
        }
    }
    for (size_t j = 0; j < oldCount; ++j) {
        const int channel = old->channelIds[j];
        const auto kept = next.channelIds.begin() + static_cast<std::ptrdiff_t>(nextCount);
        if (std::find(next.channelIds.begin(), kept, channel) == kept) {
            changes.channels.push_back(channel);
            changes.thresholds.push_back(kUnbind);
        }
    }
    return changes;
}

std::vector<Halvik::GroupChannelBind_t> CollectChannelsToBind(const ChannelChanges& changes)
{
    std::vector<Halvik::GroupChannelBind_t> list;
    const size_t count = std::min(changes.channels.size(), changes.thresholds.size());
    for (size_t i = 0; i < count; ++i) {
        if (changes.thresholds[i] != kUnbind)
            list.push_back({changes.channels[i], changes.thresholds[i], 0});
    }
    return list;
}

std::vector<Halvik::GroupChannelBind_t> CollectChannelsToUnbind(const ChannelChanges& changes)
{
    std::vector<Halvik::GroupChannelBind_t> list;
    const size_t count = std::min(changes.channels.size(), changes.thresholds.size());
    for (size_t i = 0; i < count; ++i) {
        if (changes.thresholds[i] == kUnbind)
            list.push_back({changes.channels[i], kUnbind, 0});
    }
    return list;
}

Halvik::FaceGroupLinkRequest
BuildGroupLinkRequest(const std::vector<Halvik::FaceLibraryGroupRecord>& libraries,
                      int64_t deviceId, const std::string& currentId)
{
    Halvik::FaceGroupLinkRequest request;
    for (const Halvik::FaceLibraryGroupRecord& library : libraries) {
        if (library.deviceId != deviceId || library.groupId == currentId ||
            library.channelIds.empty())
            continue;
        request.groupIds.push_back(library.groupId);
        request.thresholds.push_back(library.thresholds.empty() ? 0 : library.thresholds.front());
    }
    return request;
}

} // namespace FaceLibraryChannelPlan
} // namespace Orlenta
