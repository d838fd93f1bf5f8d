#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// Where one picture lies in an alarm's picture buffer.
struct HalvikFacePicInfo
{
    uint32_t dwOffSet;    ///< from the start of the picture buffer
    uint32_t dwFileLenth; ///< bytes; 0 when there is no picture
    uint8_t reserved[32];
};

static_assert(offsetof(HalvikFacePicInfo, dwFileLenth) == 4);
static_assert(sizeof(HalvikFacePicInfo) == 40);

} // namespace Halvik
