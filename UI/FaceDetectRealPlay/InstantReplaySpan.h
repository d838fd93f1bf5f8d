#pragma once

#include <cstdint>

namespace Orlenta {

/// One recorded span of a camera (seconds since 1970-01-01 UTC).
struct InstantReplaySpan
{
    uint32_t begin = 0;
    uint32_t end = 0;
};

} // namespace Orlenta
