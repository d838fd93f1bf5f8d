#pragma once

#include <Sim/SimPlaybackSink.h>
#include <Sim/SimServiceThread.h>

#include <Pelm/IRenderService.h>

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QWidget;

namespace Sim {

class SimRenderSurface;

/// The simulated render: ports that draw a synthetic picture (camera name, play time, frame
/// counter) into the window they were given, driven by a timer on the GUI thread, and a thread of
/// their own that raises the port messages: the picture size when a port starts, flow control
/// (hold the data back while more than kFlowHoldSeconds are buffered, let it flow again below
/// kFlowReleaseSeconds) and data over once a port has shown the last data of its session.
/// Play time runs at ClockFactor() seconds per wall-clock second, as the playback client's clock;
/// tests raise both together. Create and destroy it on the GUI thread; GetFreePort, FreePort and
/// ReleasePlaybackPort run there too, everything else on any thread.
class SimRenderService : public Pelm::IRenderService, public SimPlaybackSink
{
public:
    SimRenderService();
    ~SimRenderService() override;

    SimRenderService(const SimRenderService&) = delete;
    SimRenderService& operator=(const SimRenderService&) = delete;

    int GetFreePort(int playMode, WId window, int* port) override;
    int FreePort(int port) override;
    int ReleasePlaybackPort(int port) override;
    int BindSession(int port, int session) override;
    void* GetPlaybackRenderId() override;
    int RegisterMsgCallback(Pelm::RenderMessageCallback callback, void* user) override;
    int UnregisterMsgCallback(Pelm::RenderMessageCallback callback, void* user) override;
    int Resume(int port) override;
    int Pause(int port) override;
    int StopPlayback(int port) override;
    int64_t GetPlayPosition(int port) override;

    void OnSessionData(int session, const QString& cameraName, double first, double dataEnd,
                       bool ended) override;
    void OnSessionClosed(int session) override;

    // Control and inspection (tests and the demo).

    /// Hands message to every registered callback on the render's thread.
    void PostMessage(const Pelm::RenderMessage& message);
    /// Returns once every message raised so far has been delivered.
    void WaitForMessages();
    int PortCount() const;
    bool IsPortOpen(int port) const;
    bool IsPortPaused(int port) const;
    /// The session bound to port, -1 when none.
    int PortSession(int port) const;
    /// Frames the port has drawn while its picture ran.
    qint64 FramesShown(int port) const;
    int CallbackCount() const;
    /// 0; -1 for a factor that is not above 0. Ports keep the position they have reached.
    int SetClockFactor(double factor);
    double ClockFactor() const;
    /// Drawing passes over the ports so far: a test waits for a few to see that a paused port
    /// shows the same frame.
    qint64 DrawCount() const;

    static constexpr int kPictureWidth = 1280;
    static constexpr int kPictureHeight = 720;
    static constexpr double kFlowHoldSeconds = 3.0;
    static constexpr double kFlowReleaseSeconds = 1.0;
    static constexpr int kDrawPeriodMs = 40;
    static constexpr int kTickPeriodMs = 20;

private:
    using Clock = std::chrono::steady_clock;

    struct Feed
    {
        QString cameraName;
        double first = 0;
        double end = 0;
        bool ended = false;
    };

    struct Port
    {
        int mode = 0;
        QPointer<QWidget> window;
        QPointer<SimRenderSurface> surface;
        int session = -1;
        bool paused = false;
        bool started = false;
        double anchorTime = 0; ///< play time at anchorAt
        Clock::time_point anchorAt;
        bool flowHeld = false;
        bool sizeSent = false;
        bool dataOverSent = false;
        qint64 frames = 0;
        double drawnTime = -1;
    };

    double position(const Port& port, Clock::time_point now) const;
    void settle(Port* port, Clock::time_point now);
    void start(Port* port, const Feed& feed, Clock::time_point now);
    int releasePort(int port, bool playbackOnly);
    void tick();
    void draw();
    void deliver(const std::vector<Pelm::RenderMessage>& messages);

    mutable std::mutex m_mutex; ///< guards the ports and feeds
    std::map<int, Port> m_ports;
    std::map<int, Feed> m_feeds;
    int m_nextPort = 1;
    double m_clockFactor = 1.0;
    qint64 m_draws = 0;

    mutable std::recursive_mutex m_callbackMutex; ///< held while a message is delivered
    std::vector<std::pair<Pelm::RenderMessageCallback, void*>> m_callbacks;

    QTimer m_drawTimer;
    std::unique_ptr<SimServiceThread> m_thread;
};

} // namespace Sim
