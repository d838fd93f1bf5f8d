#pragma once

#include <QString>

namespace Sim {

/// What the simulated live-stream client tells the simulated render about its sessions (the
/// render id of IRenderService::GetRenderId points to it). Called from any thread.
class SimLiveSink
{
public:
    /// session was opened; the next BindSession of it binds a live port. fisheye: the camera is a
    /// fisheye camera.
    virtual void OnLiveSessionOpened(int session, bool fisheye) = 0;
    /// The first data of session arrived: ports bound to it start drawing cameraName.
    virtual void OnLiveSessionData(int session, const QString& cameraName) = 0;
    /// session is closed or broke off; its ports draw nothing more.
    virtual void OnLiveSessionClosed(int session) = 0;
    /// Ports of oldSession follow newSession.
    virtual void OnLiveSessionReplaced(int oldSession, int newSession) = 0;

protected:
    ~SimLiveSink() = default;
};

} // namespace Sim
