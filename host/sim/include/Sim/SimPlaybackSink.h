#pragma once

#include <QString>

namespace Sim {

/// What the simulated playback client feeds into the simulated render for each session: the
/// recording's time span that has arrived so far. Called from any thread.
class SimPlaybackSink
{
public:
    /// Data of session from first up to dataEnd (seconds since 1970-01-01 UTC) has arrived;
    /// ended: no more data follows.
    virtual void OnSessionData(int session, const QString& cameraName, double first, double dataEnd,
                               bool ended) = 0;
    /// The session is closed; its data is gone.
    virtual void OnSessionClosed(int session) = 0;

protected:
    ~SimPlaybackSink() = default;
};

} // namespace Sim
