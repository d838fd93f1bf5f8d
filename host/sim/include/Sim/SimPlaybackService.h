#pragma once

#include <Sim/SimRecordingIndex.h>
#include <Sim/SimServiceThread.h>
#include <Sim/SiteDescription.h>

#include <Pelm/IPlaybackService.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Sim {

class SimPlaybackSink;

/// The simulated device-record playback client. Each camera of the site has the recordings the
/// site file gives (or a test adds). A session sends the recording from the first recorded time
/// of its range onwards, one second ahead at once and then at the speed of its play clock, to the
/// simulated render it was opened with (SimRenderService); a still running recording is sent up
/// to the present moment. When the data reaches a time outside every recording before the end of
/// the range, the listeners hear PlaybackNoRecord for that time; at the end of the range the data
/// ends. Listener reports come on the client's own thread, in order. The play clock runs at
/// ClockFactor() recorded seconds per wall-clock second at speed 1; tests raise the factor to
/// play recordings faster.
class SimPlaybackService : public Pelm::IPlaybackService
{
public:
    /// A request as the client received it.
    struct OpenRequest
    {
        std::string cameraId;
        uint32_t begin = 0;
        uint32_t end = 0;
        int session = -1; ///< the answer
    };

    /// siteStart: seconds since 1970-01-01 UTC at which the site came up; the site file's
    /// relative recording times count from it.
    SimPlaybackService(const SiteDescription& site, qint64 siteStart);
    /// Stops the client's thread; reports not yet delivered are dropped.
    ~SimPlaybackService() override;

    SimPlaybackService(const SimPlaybackService&) = delete;
    SimPlaybackService& operator=(const SimPlaybackService&) = delete;

    int OpenPlaybackByTime(const std::string& cameraId, uint32_t begin, uint32_t end,
                           void* renderId, Pelm::IRenderService* render, void* user, int playMode,
                           void* context, int optionA, int optionB) override;
    int PausePlayback(int session) override;
    int ResumePlayback(int session, float speed) override;
    int ClosePlayback(int session) override;
    int AddListener(Pelm::IPlaybackListener* listener, int user) override;
    int RemoveListener(Pelm::IPlaybackListener* listener) override;

    // Control and inspection (tests and the demo).

    /// deviceId 0: every device; channel -1: every channel; ongoing: still recording.
    void AddRecording(qint64 deviceId, int channel, qint64 begin, qint64 end, bool ongoing = false);
    void ClearRecordings();
    /// The device stops serving session: the listeners hear code; no more data is sent.
    int FailSession(int session, int code = Pelm::PlaybackFailed);
    /// The device ends the data of session where it is now, before the end of its range.
    int EndSessionData(int session);
    std::vector<OpenRequest> OpenRequests() const;
    int OpenSessionCount() const;
    bool IsSessionOpen(int session) const;
    bool IsSessionPaused(int session) const;
    /// The time up to which the session's data has been sent; -1 for an unknown session.
    double SessionDataTime(int session) const;
    int ListenerCount() const;
    /// Returns once every report raised so far has been delivered.
    void WaitForReports();
    /// 0; -1 for a factor that is not above 0. Sessions keep the data sent up to now.
    int SetClockFactor(double factor);
    double ClockFactor() const;
    /// Passes of the play clock so far: a test waits for a few to see that a paused session
    /// stays where it is.
    qint64 TickCount() const;

    /// Data a session sends at once when it opens.
    static constexpr double kPrefetchSeconds = 1.0;
    static constexpr int kTickPeriodMs = 20;

private:
    using Clock = std::chrono::steady_clock;

    struct Session
    {
        qint64 deviceId = 0;
        int channel = 0;
        QString cameraName;
        double begin = 0;
        double end = 0;
        double first = 0;
        double dataTime = 0;
        bool paused = false;
        float speed = 1.0f;
        bool ended = false;
        bool halted = false; ///< no recording, failed: nothing more is sent
        void* user = nullptr;
        SimPlaybackSink* sink = nullptr;
        Clock::time_point advancedAt;
        qint64 reportedSecond = 0;
    };

    /// Recorded seconds the session has played since it last advanced.
    double elapsed(const Session& session, Clock::time_point now) const;
    /// Every session that is not paused advances up to now.
    void advancePlaying();
    void advance(int id, Session* session, double seconds, double now);
    void feed(int id, const Session& session);
    void tick();
    void post(std::function<void(Pelm::IPlaybackListener*)> report);
    QString cameraName(qint64 deviceId, int channel) const;

    SiteDescription m_site;
    mutable std::mutex m_mutex; ///< guards everything up to m_nextSession
    SimRecordingIndex m_recordings;
    std::map<int, Session> m_sessions;
    std::vector<OpenRequest> m_requests;
    int m_nextSession = 1;
    double m_clockFactor = 1.0;
    qint64 m_ticks = 0;

    mutable std::recursive_mutex m_listenerMutex; ///< held while a report is delivered
    std::vector<Pelm::IPlaybackListener*> m_listeners;

    std::unique_ptr<SimServiceThread> m_thread;
};

} // namespace Sim
