#pragma once

namespace Pelm {

/// Receives the reports of the live-stream client on a thread of the client. Every registered
/// listener receives the reports of every session; a listener acts only on its own sessions.
/// Every slot answers 0 when handled.
class IRealStreamListener
{
public:
    virtual ~IRealStreamListener() = default;
    /// The device answered the open of session; result 0 = the stream follows.
    virtual int OnGetStreamResult(int result, long session, void* state) = 0;
    virtual int OnCloseStreamResult(int result, long session, void* state) = 0;
    /// The stream of session broke off while it ran.
    virtual int OnStreamRunState(int result, long session, void* state) = 0;
    /// The stream of oldSession was got again as newSession.
    virtual int OnReGetStreamResult(int result, long oldSession, long newSession, void* state) = 0;
    /// The first data of session arrived; result 0 = it decodes.
    virtual int OnFirstStreamData(int result, long session, void* state) = 0;
    /// The client is (again) asking the device for session's stream.
    virtual int OnStreamNotify(long session, void* state) = 0;
    /// No data of session arrived in time; the client asks again.
    virtual int OnStreamTimeOut(long session, void* state) = 0;
    /// The device refused session; code tells why (17 to 22, see the client's documentation).
    virtual int OnOpenFailed(int code, long session) = 0;
};

} // namespace Pelm
