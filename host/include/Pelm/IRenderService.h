#pragma once

#include <Pelm/IStreamTarget.h>
#include <Pelm/RenderRecords.h>

#include <QtGui/qwindowdefs.h>

#include <cstdint>

namespace Pelm {

class IIvsOverlayService;

/// Called on a thread of the render service. Answers 0, -1 for a null message or user.
using RenderMessageCallback = int (*)(const RenderMessage* message, void* user);
/// Called on a thread of the render after each frame the port drew.
using RenderDrawCallback = int (*)(int port, void* user);
/// Receives the captured local talk audio of a talk port on a thread of the render.
using TalkDataCallback = int (*)(const char* data, int length, void* user);

/// The render and decode service: render ports per window, stream binding, sound, display region,
/// overlay hooks, talk audio, fisheye and split views, still capture. A port is one decoder
/// drawing into one native window, bound to one live, talk or playback session. Results are 0 for
/// success unless said otherwise. Slots are declared in the render's order.
class IRenderService : public IStreamTarget
{
public:
    virtual ~IRenderService() = default;

    /// An opaque value of the port, handed on to IIvsOverlayService::Attach.
    virtual void* GetPortHandle(int port) = 0;
    /// A new port drawing into window; playMode 1 plays a stream by time. Call on the GUI thread.
    virtual int GetFreePort(int playMode, WId window, int* port) = 0;
    /// The port draws nothing more; call before FreePort of a live port.
    virtual int StopPort(int port) = 0;
    /// Forwards a pointer operation (8192-based position) to a fisheye port.
    virtual int FisheyeMouseOperation(int port, int op, int mode, int viewIndex, int value, int x,
                                      int y) = 0;
    /// Offers the remembered views of a mode to a fisheye port.
    virtual int RestoreFisheyeViews(int port, int mount, int mode, int width, int height,
                                    FisheyeModeState* state) = 0;
    /// Configures one dewarped view; 1 when applied, with its outline (160 points) in outline.
    virtual int SetFisheyeView(int port, int mount, int mode, int subPicture, int viewKind, int* a,
                               int* b, int* c, int* d, int16_t* outline, int reservedA,
                               int reservedB, int* value1, int* value2, int* value3, int* value4,
                               int* value5) = 0;
    virtual bool FisheyeHitTest(int port, int a, int mode, int x, int y, int* out) = 0;
    virtual int SetFisheyeDisplay(int port, int p3, int p4, int p5, int width, int height,
                                  bool on) = 0;
    virtual bool IsFisheyePort(int port) = 0;
    virtual int GetFisheyeState(int port) = 0;
    /// callback is called with user after every frame the port drew.
    virtual int SetDrawCallback(int port, RenderDrawCallback callback, void* user) = 0;
    /// Converts an 8192-based point of a sub-picture to the source picture; 1 when converted.
    virtual int FisheyePointToSource(int port, int subPicture, int x, int y, int* outX,
                                     int* outY) = 0;
    /// A talk port (kind 1) in port; valid when it is at least 1.
    virtual int GetTalkPort(int kind, int* port) = 0;
    /// Ports bound to oldSession follow the re-got stream newSession.
    virtual int ReplaceSession(int oldSession, int newSession) = 0;
    /// Releases a port; the window is left as it was before the port drew into it.
    virtual int FreePort(int port) = 0;
    /// Releases a port taken with play mode 1.
    virtual int ReleasePlaybackPort(int port) = 0;
    /// The port decodes that session (a playback, live-stream or talk session).
    virtual int BindSession(int port, int session) = 0;
    virtual int SetRenderMode(int port, int mode) = 0;
    /// The value a live-stream or talk client needs to feed this render; hand it over unchanged.
    virtual void* GetRenderId() = 0;
    virtual int SetRenderParam(int port, int param, int value) = 0;
    /// The value a playback client needs to feed this render; hand it over unchanged.
    virtual void* GetPlaybackRenderId() = 0;
    /// callback receives every message of the render with user until it is unregistered.
    virtual int RegisterMsgCallback(RenderMessageCallback callback, void* user) = 0;
    /// Answers once no call of that callback and user is in flight; none follows.
    virtual int UnregisterMsgCallback(RenderMessageCallback callback, void* user) = 0;
    /// The decoded picture size of the port's stream.
    virtual int GetPictureSize(int port, int* width, int* height) = 0;
    /// Starts a still capture of the port into buffer (size bytes); the render writes the picture
    /// length into *length and then sends the message RenderCodePictureCaptured (category 1).
    /// buffer and length must stay valid until that message arrived.
    virtual int CapturePicture(int port, char* buffer, int size, int* length, int format) = 0;
    /// Only region (all 0 = the whole picture) of the picture is shown in window.
    virtual int SetDisplayRegion(int port, const DisplayRegion* region, WId window, int enable) = 0;
    virtual int SetRenderOption(int port, int option, int value) = 0;
    virtual int Resume(int port) = 0;
    virtual int Pause(int port) = 0;
    /// Stops a playback port: it draws nothing more and forgets its session.
    virtual int StopPlayback(int port) = 0;
    /// The sound of audio track index (0 or 1) of the port on or off.
    virtual int OpenSound(int port, int index) = 0;
    virtual int CloseSound(int port, int index) = 0;
    virtual int GetPortState(int port, int* state) = 0;
    /// The time of the frame the port shows as year, month, day, hour, minute, second (local);
    /// an answer above 100 means the time is valid.
    virtual int GetPlayTime(int port, int* time6) = 0;
    /// The time of the frame the port shows, seconds since 1970-01-01 UTC; -1 when it shows none.
    virtual int64_t GetPlayPosition(int port) = 0;
    /// Part of attaching the overlay to a port.
    virtual int PrepareOverlay(int port) = 0;
    /// The current bit rate of the port's stream in kbps.
    virtual int GetBitRate(int port, double* kbps) = 0;
    /// The overlay draws on the port (values of IIvsOverlayService::GetDrawer and
    /// GetPortDrawContext).
    virtual int SetOverlayDrawer(int port, void* drawer, void* context) = 0;
    /// The overlay receives the port's frames (value of IIvsOverlayService::GetSink).
    virtual int SetOverlaySink(int port, void* sink, IIvsOverlayService* overlay) = 0;
    virtual int SetTalkAudioFormat(int talkPort, int audioType, int bitsPerSample,
                                   int samplesPerSecond) = 0;
    virtual int StopTalkAudio(int talkPort) = 0;
    /// The captured local audio of the talk port goes to callback with user.
    virtual int SetTalkDataCallback(int talkPort, TalkDataCallback callback, void* user) = 0;
    /// Where a talk carried outside the talk client delivers the device's audio.
    virtual TalkDataCallback GetTalkDataSink() = 0;
    /// The number of talks open in the render.
    virtual int GetTalkCount(int* count) = 0;
    /// Encodes a frame of YUV type yuvType to a JPEG file at path (UTF-8) with that quality.
    virtual int EncodeJpeg(const char* frame, int size, int width, int height, int yuvType,
                           int quality, const char* path) = 0;
    /// Shows the port's picture split into regions (kind 1 or 2); non-zero when accepted.
    virtual int SetSplitMode(int port, int kind) = 0;
    virtual int SetSplitRegions(int port, const SplitRegion* regions, int count) = 0;
    /// The size of the source picture of the port; 0 when known.
    virtual int GetSourcePictureSize(int port, int* width, int* height) = 0;
    /// Asks for the port's next frame; it arrives as RenderCodeRecordFrame (category 2).
    virtual int CaptureRecordFrame(int port, int count) = 0;
};

} // namespace Pelm
