#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// One picture handed to a device's face detection: its file size and its size in pixels.
struct FaceDetectPictureInfo
{
    uint64_t reserved = 0;
    uint32_t fileSize = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

static_assert(offsetof(FaceDetectPictureInfo, fileSize) == 8);
static_assert(offsetof(FaceDetectPictureInfo, width) == 12);
static_assert(offsetof(FaceDetectPictureInfo, height) == 14);
static_assert(sizeof(FaceDetectPictureInfo) == 16);

/// A request to find the faces in a picture (IHalvikIntelligent::DetectFacePicture), answered by
/// message 541. The bytes belong to the caller; the platform copies what it needs during the call.
struct FaceDetectRequest
{
    int32_t kind = 1;
    std::vector<FaceDetectPictureInfo> pictures;
    int32_t reserved = 0;
    const char* bytes = nullptr; ///< the picture file
    int32_t size = 0;            ///< bytes
};

static_assert(offsetof(FaceDetectRequest, pictures) == 8);
static_assert(offsetof(FaceDetectRequest, reserved) == 32);
static_assert(offsetof(FaceDetectRequest, bytes) == 40);
static_assert(offsetof(FaceDetectRequest, size) == 48);
static_assert(sizeof(FaceDetectRequest) == 56);
