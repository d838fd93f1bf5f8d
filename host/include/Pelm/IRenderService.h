#pragma once

#include <QtGui/qwindowdefs.h>

#include <cstddef>
#include <cstdint>

namespace Pelm {

/// One event of the render service, handed to every registered message callback. Only category
/// RenderMessageCategoryPort carries the port events below; the payload at byte 28 depends on the
/// code.
struct RenderMessage
{
    uint8_t reserved0[16];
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
        int32_t width;        ///< RenderCodePictureSize
    };
    int32_t height; ///< RenderCodePictureSize
};

static_assert(offsetof(RenderMessage, category) == 16, "RenderMessage layout");
static_assert(offsetof(RenderMessage, code) == 20, "RenderMessage layout");
static_assert(offsetof(RenderMessage, port) == 24, "RenderMessage layout");
static_assert(offsetof(RenderMessage, control.paused) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, dataOverFlag) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, width) == 28, "RenderMessage layout");
static_assert(offsetof(RenderMessage, height) == 32, "RenderMessage layout");
static_assert(sizeof(RenderMessage) == 36, "RenderMessage layout");

enum RenderMessageCategory
{
    RenderMessageCategoryPort = 2,
};

enum RenderMessageCode
{
    RenderCodeFlowControl = 3,
    RenderCodeDataOver = 4,
    RenderCodePictureSize = 10,
};

/// Called on a thread of the render service. Answers 0, -1 for a null message or user.
using RenderMessageCallback = int (*)(const RenderMessage* message, void* user);

/// The render and decode service: render ports per window, stream binding, frame callbacks, still
/// capture. A port is one decoder drawing into one native window. Results are 0 for success.
class IRenderService
{
public:
    virtual ~IRenderService() = default;

    /// A new port drawing into window; playMode 1 plays a recording. Call on the GUI thread.
    virtual int GetFreePort(int playMode, WId window, int* port) = 0;
    /// Releases a port; the window is left as it was before the port drew into it.
    virtual int FreePort(int port) = 0;
    /// Releases a port taken with play mode 1.
    virtual int ReleasePlaybackPort(int port) = 0;
    /// The port decodes that session (a playback, live-stream or talk session).
    virtual int BindSession(int port, int session) = 0;
    /// The value a playback client needs to feed this render; hand it over unchanged.
    virtual void* GetPlaybackRenderId() = 0;
    /// callback receives every message of the render with user until it is unregistered.
    virtual int RegisterMsgCallback(RenderMessageCallback callback, void* user) = 0;
    /// Answers once no call of that callback and user is in flight; none follows.
    virtual int UnregisterMsgCallback(RenderMessageCallback callback, void* user) = 0;
    virtual int Resume(int port) = 0;
    virtual int Pause(int port) = 0;
    /// Stops a playback port: it draws nothing more and forgets its session.
    virtual int StopPlayback(int port) = 0;
    /// The time of the frame the port shows, seconds since 1970-01-01 UTC; -1 when it shows none.
    virtual int64_t GetPlayPosition(int port) = 0;
};

} // namespace Pelm
