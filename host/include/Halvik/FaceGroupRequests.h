#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halvik {

/// One channel of BindGroupChannels and UnbindGroupChannels.
struct GroupChannelBind_t
{
    int32_t channelId = 0;
    int32_t threshold = 0; ///< similarity 0 to 100
    int32_t reserved = 0;
};

/// SetGroupLinkage (kind 1): the libraries of a device that take part in its device-wide defence,
/// each with its one threshold.
struct FaceGroupLinkRequest
{
    int32_t reserved = 0;
    std::vector<std::string> groupIds;
    std::vector<int> thresholds; ///< one per library id, in the same order
};

/// ReAbstractGroupFeature: the libraries of one device whose features are extracted again.
struct GroupReAbstractRequest
{
    int32_t count = 0; ///< number of library ids
    std::vector<std::string> groupIds;
};

} // namespace Halvik
