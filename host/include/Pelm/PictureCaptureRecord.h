#pragma once

#include <cstddef>
#include <cstdint>

namespace Pelm {

// The record is 1916 bytes: its 64-bit time does not align the whole to 8.
#pragma pack(push, 4)
/// One capture record of the capture store. Texts are UTF-8 and NUL-terminated.
struct PictureCaptureRecord
{
    int32_t format; ///< 0 BMP, 1 JPEG, 2 TIFF
    int32_t reserved0;
    int32_t length; ///< picture bytes
    uint8_t reserved1[4];
    int64_t captureTime; ///< seconds since 1970-01-01 UTC
    int32_t kind;        ///< 1
    char folder[256];    ///< '\' separated
    char fileName[512];  ///< stem and extension
    char cameraText[32];
    char deviceId[32];
    char cameraId[32];
    char reason[256];
    char remark[256];
    char deviceName[256];
    char channelName[256];
};
#pragma pack(pop)

static_assert(offsetof(PictureCaptureRecord, length) == 8, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, captureTime) == 16, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, kind) == 24, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, folder) == 28, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, fileName) == 284, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, cameraText) == 796, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, deviceId) == 828, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, cameraId) == 860, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, reason) == 892, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, remark) == 1148, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, deviceName) == 1404, "PictureCaptureRecord layout");
static_assert(offsetof(PictureCaptureRecord, channelName) == 1660, "PictureCaptureRecord layout");
static_assert(sizeof(PictureCaptureRecord) == 1916, "PictureCaptureRecord layout");

} // namespace Pelm
