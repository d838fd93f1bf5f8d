#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pelm {

/// One picture the capture store took of a port.
struct PicCaptureInfo_t
{
    int32_t kind;
    int32_t format; ///< 0 BMP, 1 JPEG, 2 TIFF
    int32_t length; ///< bytes at data
    uint8_t reserved0[4];
    const uint8_t* data;
    uint8_t reserved1[1920 - 16 - sizeof(const uint8_t*)];
};

static_assert(offsetof(PicCaptureInfo_t, kind) == 0, "PicCaptureInfo_t layout");
static_assert(offsetof(PicCaptureInfo_t, format) == 4, "PicCaptureInfo_t layout");
static_assert(offsetof(PicCaptureInfo_t, length) == 8, "PicCaptureInfo_t layout");
static_assert(offsetof(PicCaptureInfo_t, data) == 16, "PicCaptureInfo_t layout");
static_assert(sizeof(PicCaptureInfo_t) == 1920, "PicCaptureInfo_t layout");

/// Receives the pictures of the capture store, possibly on a thread of the host. The picture
/// bytes are valid only during the call.
class IPicAccessListener
{
public:
    virtual ~IPicAccessListener() = default;
    virtual int OnCaptureResult(const PicCaptureInfo_t* info) = 0;
    virtual int OnMultiCaptureResult(int index, int result,
                                     std::vector<PicCaptureInfo_t> pictures) = 0;
    /// A capture request ended without a picture; code says why.
    virtual int OnCaptureFailed(int code, void* user) = 0;
};

} // namespace Pelm
