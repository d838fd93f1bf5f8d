#pragma once

#include <cstddef>
#include <cstdint>

namespace Pelm {

/// One event of the render service, handed to every registered message callback. The fields
/// after the port depend on the category and code.
struct RenderMessage
{
    uint8_t reserved0[8];
    int32_t result; ///< RenderCodePictureCaptured: 0 success
    uint8_t reserved1[4];
    int32_t category; ///< RenderMessageCategory
    int32_t code;     ///< RenderMessageCode
    int32_t port;
    union {
        struct
        {
            uint8_t paused; ///< non-zero: hold the session's data back
            uint8_t reserved[3];
        } control;            ///< RenderCodeFlowControl
        int32_t dataOverFlag; ///< RenderCodeDataOver: 1 when every frame of the port was shown
        int32_t width;        ///< RenderCodePictureSize, RenderCodeRecordFrame
    };
    int32_t height;  ///< RenderCodePictureSize, RenderCodeRecordFrame
    int32_t yuvType; ///< RenderCodeRecordFrame
    uint8_t reserved2[4];
    int32_t
        length; ///< RenderCodePictureCaptured: picture bytes; RenderCodeRecordFrame: frame bytes
    const char* frame; ///< RenderCodeRecordFrame: valid only during the call
};

static_assert(offsetof(RenderMessage, result) == 8, "RenderMessage layout");
static_assert(offsetof(RenderMessage, category) == 16, "RenderMessage layout");
static_assert(offsetof(RenderMessage, code) == 20, "RenderMessage layout");
static_assert(offsetof(RenderMessage, port) == 24, "RenderMessage layout");
static_assert(offsetof(RenderMessage, control.paused) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, dataOverFlag) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, width) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, height) == 32, "RenderMessage layout");
static_assert(offsetof(RenderMessage, length) == 44, "RenderMessage layout");
static_assert(offsetof(RenderMessage, frame) == 48, "RenderMessage layout");

enum RenderMessageCategory
{
    RenderMessageCategoryCapture = 1,
    RenderMessageCategoryPort = 2,
};

enum RenderMessageCode
{
    RenderCodePictureCaptured = 2, ///< category 1
    RenderCodeFlowControl = 3,
    RenderCodeDataOver = 4,
    RenderCodeRecordFrame = 6,
    RenderCodePictureSize = 10,
};

/// The part of the picture a port shows, in picture pixels; all 0 = the whole picture.
struct DisplayRegion
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

static_assert(sizeof(DisplayRegion) == 16, "DisplayRegion layout");

/// The remembered views of one fisheye camera in one mount and layout mode.
struct FisheyeModeState
{
    struct View
    {
        int32_t value[4];
        int32_t valid;
        int32_t reserved[3];
    };
    View views[9];
    int32_t modeValueA;
    int32_t modeValueB;
    int32_t valid;
};

static_assert(sizeof(FisheyeModeState) == 300, "FisheyeModeState layout");

/// One region of a split picture, in picture pixels of the decoded picture.
struct SplitRegion
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t anchorX; ///< (0, 0): no anchor
    int32_t anchorY;
    int32_t pictureWidth; ///< the size the rectangle refers to
    int32_t pictureHeight;
};

static_assert(sizeof(SplitRegion) == 32, "SplitRegion layout");

} // namespace Pelm
