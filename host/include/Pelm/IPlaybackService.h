#pragma once

#include <cstdint>
#include <string>

namespace Pelm {

class IRenderService;

/// Codes of IPlaybackListener::OnPlaybackOpened and IPlaybackListener::OnPlaybackStatus.
enum PlaybackCode
{
    PlaybackOk = 0,
    /// The device has no recording at the reported time.
    PlaybackNoRecord = 1,
    /// The device stopped serving the session (connection lost, device error).
    PlaybackFailed = 2,
};

/// Receives the reports of a playback client on a thread of the client. Every registered
/// listener receives every report; user is the value the session was opened with, so a listener
/// acts only on its own sessions. Every slot answers 0.
class IPlaybackListener
{
public:
    virtual ~IPlaybackListener() = default;
    /// The device has answered the open request of session: code 0 when data follows.
    virtual int OnPlaybackOpened(int code, int session, uint32_t begin, uint32_t end,
                                 void* user) = 0;
    /// Data of session has been sent up to time (seconds since 1970-01-01 UTC).
    virtual int OnPlaybackProgress(int session, uint32_t time, void* user) = 0;
    /// session is closed; no report about it follows.
    virtual int OnPlaybackClosed(int session, void* user) = 0;
    /// A change while session plays: a PlaybackCode other than 0 ends the session's data at time.
    virtual int OnPlaybackStatus(int code, int session, uint32_t time, int detail, void* user) = 0;
};

/// The device-record playback client: listener registration, start by time, stop. A session sends
/// the device's recording of one camera to a render, which shows it on the port bound to it.
class IPlaybackService
{
public:
    virtual ~IPlaybackService() = default;

    /// Opens a session of the recording of cameraId between begin and end (seconds since
    /// 1970-01-01 UTC) that feeds render (renderId from IRenderService::GetPlaybackRenderId). user
    /// comes back with every report of the session. playMode 1 plays forward by time; context,
    /// optionA and optionB are reserved (null, 0, 0). Answers the session, at least 0; negative
    /// when the device has no recording in that range or the camera is unknown.
    virtual int OpenPlaybackByTime(const std::string& cameraId, uint32_t begin, uint32_t end,
                                   void* renderId, IRenderService* render, void* user, int playMode,
                                   void* context, int optionA, int optionB) = 0;
    /// The device holds the session's data back.
    virtual int PausePlayback(int session) = 0;
    /// Data flows again at speed times the normal rate.
    virtual int ResumePlayback(int session, float speed) = 0;
    virtual int ClosePlayback(int session) = 0;
    /// listener receives every report from now on. user is reserved (0).
    virtual int AddListener(IPlaybackListener* listener, int user) = 0;
    /// Answers once no call to listener is in flight; none follows.
    virtual int RemoveListener(IPlaybackListener* listener) = 0;
};

} // namespace Pelm
