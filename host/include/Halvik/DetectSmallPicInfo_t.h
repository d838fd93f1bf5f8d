#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

namespace Halvik {

/// The box of one face a device found in a picture; the edges are on a scale of 0 to 8192 of the
/// picture's width and height.
struct DetectSmallPicFace
{
    int32_t number = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

static_assert(sizeof(DetectSmallPicFace) == 20);

/// The faces found in a picture (the payload of message 541). The entries belong to the message.
struct DetectSmallPicInfo_t
{
    int32_t reserved0 = 0;
    int32_t faceCount = 0;
    const DetectSmallPicFace* faces = nullptr;
    uint8_t reserved1[16] = {};
};

static_assert(offsetof(DetectSmallPicInfo_t, faceCount) == 4);
static_assert(offsetof(DetectSmallPicInfo_t, faces) == 8);
static_assert(sizeof(DetectSmallPicInfo_t) == 32);

} // namespace Halvik

Q_DECLARE_METATYPE(Halvik::DetectSmallPicFace)
Q_DECLARE_METATYPE(Halvik::DetectSmallPicInfo_t)
