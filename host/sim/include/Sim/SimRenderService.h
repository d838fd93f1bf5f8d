#pragma once

#include <Sim/SimFramePainter.h>
#include <Sim/SimLiveSink.h>
#include <Sim/SimPlaybackSink.h>
#include <Sim/SimServiceThread.h>

#include <Pelm/IRenderService.h>

#include <QImage>
#include <QPointer>
#include <QRect>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace Sim {

class SimFrameSlot;
class SimRenderPool;
class SimRenderSurface;

/// The simulated render: ports that draw a synthetic picture (camera name, time, frame counter)
/// into the window they were given, and a thread of their own that raises the port messages. A
/// drawing thread runs a pass over the ports every kDrawPeriodMs (or as SetDrawPeriodMs says): the
/// frames of the pass are drawn on render threads into images of each window's size, and the
/// windows' paint only shows the newest finished image (a window whose picture did not change is
/// not drawn again). Draw callbacks are called on the render threads. Playback ports are fed by the
/// simulated playback client (SimPlaybackSink): the picture size when a port starts, flow control
/// (hold the data back while more than kFlowHoldSeconds are buffered, let it flow again below
/// kFlowReleaseSeconds) and data over once a port has shown the last data of its session. Live
/// ports are fed by the simulated live-stream client (SimLiveSink) and show the current time. Talk
/// ports draw nothing. Still captures are written into the caller's buffer on the render's thread,
/// followed by the capture message. Live ports of a fisheye camera (SiteChannel::fisheye) take the
/// fisheye and split operations, record them (FisheyeCalls) and draw the layout of the last view as
/// separate panes (SimFisheyePicture); other ports answer them as a plain camera. Playback time
/// runs at ClockFactor() seconds per wall-clock second, as the playback client's clock; tests raise
/// both together. Create and destroy it on the GUI thread; GetFreePort, FreePort and
/// ReleasePlaybackPort run there too, everything else on any thread.
class SimRenderService : public Pelm::IRenderService, public SimPlaybackSink, public SimLiveSink
{
public:
    SimRenderService();
    ~SimRenderService() override;
    /// Stops drawing: the draw thread and the render threads. The site stops them before the
    /// services the drawing reads (overlay regions) go; messages still flow.
    void Stop();

    SimRenderService(const SimRenderService&) = delete;
    SimRenderService& operator=(const SimRenderService&) = delete;

    void* GetPortHandle(int port) override;
    int GetFreePort(int playMode, WId window, int* port) override;
    int StopPort(int port) override;
    int FisheyeMouseOperation(int port, int op, int mode, int viewIndex, int value, int x,
                              int y) override;
    int RestoreFisheyeViews(int port, int mount, int mode, int width, int height,
                            Pelm::FisheyeModeState* state) override;
    int SetFisheyeView(int port, int mount, int mode, int subPicture, int viewKind, int* a, int* b,
                       int* c, int* d, int16_t* outline, int reservedA, int reservedB, int* value1,
                       int* value2, int* value3, int* value4, int* value5) override;
    bool FisheyeHitTest(int port, int a, int mode, int x, int y, int* out) override;
    int SetFisheyeDisplay(int port, int p3, int p4, int p5, int width, int height,
                          bool on) override;
    bool IsFisheyePort(int port) override;
    int GetFisheyeState(int port) override;
    int SetDrawCallback(int port, Pelm::RenderDrawCallback callback, void* user) override;
    int FisheyePointToSource(int port, int subPicture, int x, int y, int* outX, int* outY) override;
    int GetTalkPort(int kind, int* port) override;
    int ReplaceSession(int oldSession, int newSession) override;
    int FreePort(int port) override;
    int ReleasePlaybackPort(int port) override;
    int BindSession(int port, int session) override;
    int SetRenderMode(int port, int mode) override;
    void* GetRenderId() override;
    int SetRenderParam(int port, int param, int value) override;
    void* GetPlaybackRenderId() override;
    int RegisterMsgCallback(Pelm::RenderMessageCallback callback, void* user) override;
    int UnregisterMsgCallback(Pelm::RenderMessageCallback callback, void* user) override;
    int GetPictureSize(int port, int* width, int* height) override;
    int CapturePicture(int port, char* buffer, int size, int* length, int format) override;
    int SetDisplayRegion(int port, const Pelm::DisplayRegion* region, WId window,
                         int enable) override;
    int SetRenderOption(int port, int option, int value) override;
    int Resume(int port) override;
    int Pause(int port) override;
    int StopPlayback(int port) override;
    int OpenSound(int port, int index) override;
    int CloseSound(int port, int index) override;
    int GetPortState(int port, int* state) override;
    int GetPlayTime(int port, int* time6) override;
    int64_t GetPlayPosition(int port) override;
    int PrepareOverlay(int port) override;
    int GetBitRate(int port, double* kbps) override;
    int SetOverlayDrawer(int port, void* drawer, void* context) override;
    int SetOverlaySink(int port, void* sink, Pelm::IIvsOverlayService* overlay) override;
    int SetTalkAudioFormat(int talkPort, int audioType, int bitsPerSample,
                           int samplesPerSecond) override;
    int StopTalkAudio(int talkPort) override;
    int SetTalkDataCallback(int talkPort, Pelm::TalkDataCallback callback, void* user) override;
    Pelm::TalkDataCallback GetTalkDataSink() override;
    int GetTalkCount(int* count) override;
    int EncodeJpeg(const char* frame, int size, int width, int height, int yuvType, int quality,
                   const char* path) override;
    int SetSplitMode(int port, int kind) override;
    int SetSplitRegions(int port, const Pelm::SplitRegion* regions, int count) override;
    int GetSourcePictureSize(int port, int* width, int* height) override;
    int CaptureRecordFrame(int port, int count) override;

    void OnLiveSessionOpened(int session, bool fisheye) override;
    void OnLiveSessionData(int session, const QString& cameraName) override;
    void OnLiveSessionClosed(int session) override;
    void OnLiveSessionReplaced(int oldSession, int newSession) override;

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
    /// Drawing passes over the ports so far, each counted once its images are ready for the
    /// windows: a test waits for a few to see that a paused port shows the same frame.
    qint64 DrawCount() const;
    /// The time between drawing passes, kDrawPeriodMs at first (the 25 frames a second of the
    /// cameras); at least 1 ms.
    void SetDrawPeriodMs(int ms);
    /// True while the sound of that track of the port is open.
    bool IsSoundOpen(int port, int index) const;
    /// The region the port shows, in picture pixels (the whole picture when none was set).
    QRect DisplayedRegion(int port) const;
    /// The ports that draw into a window (live and playback), ascending.
    std::vector<int> WindowPorts() const;
    /// Frames drawn by every port together.
    qint64 TotalFramesShown() const;
    /// The port operations in the order they were called, as "<operation> <port>".
    std::vector<std::string> PortCalls() const;
    void ClearPortCalls();
    /// What the port shows now; a null image when it shows nothing.
    QImage CurrentPicture(int port) const;
    /// The synthetic picture of a live camera at time (seconds since 1970-01-01 UTC).
    static QImage LivePicture(const QString& cameraName, double time, qint64 frames);

    /// Scripted faults: the next count calls of an operation fail.
    enum Operation
    {
        OpGetFreePort,
        OpBindSession,
        OpGetTalkPort,
        OpGetTalkCount,
        OpGetPictureSize,
        OpOpenSound,
    };
    void FailNext(Operation operation, int count = 1);
    /// How still captures are answered from now on.
    enum CaptureAnswer
    {
        CaptureNormally,
        CaptureNever,        ///< no capture message at all
        CaptureFails,        ///< a capture message with result -1
        CaptureOverlongSize, ///< the message reports more bytes than the buffer holds
    };
    void SetCaptureAnswer(CaptureAnswer answer);
    /// Captures whose message has not been sent (CaptureNever counts here).
    int UnansweredCaptures() const;
    /// The fisheye and split operations on fisheye ports, in order, as "<operation> <port> <the
    /// arguments that matter>"; calls on other ports are answered "not fisheye" and not listed.
    std::vector<std::string> FisheyeCalls() const;
    void ClearFisheyeCalls();
    /// The in-cell layout a fisheye port draws; -1 when none.
    int FisheyeMode(int port) const;
    /// The split regions last handed to a port.
    std::vector<Pelm::SplitRegion> SplitRegions(int port) const;

    static constexpr int kPictureWidth = 1280;
    static constexpr int kPictureHeight = 720;
    static constexpr double kFlowHoldSeconds = 3.0;
    static constexpr double kFlowReleaseSeconds = 1.0;
    static constexpr int kDrawPeriodMs = 40;
    static constexpr int kTickPeriodMs = 20;
    static constexpr double kBitRateKbps = 2048.0;
    /// GetPlayTime's answer for a valid time (above 100).
    static constexpr int kPlayTimeValid = 101;

private:
    using Clock = std::chrono::steady_clock;

    struct Feed
    {
        QString cameraName;
        double first = 0;
        double end = 0;
        bool ended = false;
    };

    enum PortKind
    {
        WindowPort,
        TalkPort,
    };

    struct Port
    {
        PortKind kind = WindowPort;
        int mode = 0;
        QPointer<QWidget> window;
        QPointer<SimRenderSurface> surface; ///< GUI thread only
        std::shared_ptr<SimFrameSlot> slot;
        SimFrame shown; ///< the frame the window's image holds
        QSize shownSize;
        int session = -1;
        bool live = false;
        QString liveCamera; ///< live ports: set once the first data arrived
        bool paused = false;
        bool started = false;
        bool stopped = false;
        double anchorTime = 0; ///< play time at anchorAt
        Clock::time_point anchorAt;
        bool flowHeld = false;
        bool sizeSent = false;
        bool dataOverSent = false;
        qint64 frames = 0;
        double drawnTime = -1;
        std::set<int> sound;
        QRect region; ///< empty: the whole picture
        Pelm::RenderDrawCallback drawCallback = nullptr;
        void* drawUser = nullptr;
        Pelm::TalkDataCallback talkCallback = nullptr;
        bool talkAudio = false;
        bool fisheye = false;
        int fisheyeMode = -1; ///< the layout set by the last view; -1 none
        int splitKind = 0;
        Pelm::IIvsOverlayService* overlay = nullptr; ///< draws its shapes over the picture
        std::vector<Pelm::SplitRegion> splitRegions;
    };

    /// A zeroed port message of code for port.
    static Pelm::RenderMessage portMessage(int code, int port);
    /// The message that tells a port the size of its picture.
    static Pelm::RenderMessage pictureSizeMessage(int port);
    bool failing(Operation operation);
    void logCall(const char* operation, int port);
    /// The fisheye port, or null (a plain port is not fisheye). Call with m_mutex held.
    Port* fisheyePort(int port);
    void logFisheye(const std::string& call);
    bool showsPicture(const Port& port) const;
    double position(const Port& port, Clock::time_point now) const;
    void settle(Port* port, Clock::time_point now);
    void start(Port* port, const Feed& feed, Clock::time_point now);
    int releasePort(int port, bool playbackOnly);
    void tick();
    /// One drawing pass, on the drawing thread.
    void draw();
    /// On the GUI thread: the windows with a new image repaint.
    void updateWindows();
    void deliver(const std::vector<Pelm::RenderMessage>& messages);

    mutable std::mutex m_mutex; ///< guards the ports and feeds
    std::map<int, Port> m_ports;
    std::map<int, Feed> m_feeds;
    std::map<int, QString> m_liveSessions; ///< open live sessions; name once data arrived
    std::set<int> m_unboundLive;           ///< live sessions that no port took yet
    std::set<int> m_fisheyeSessions;       ///< open live sessions of fisheye cameras
    int m_nextPort = 1;
    double m_clockFactor = 1.0;
    qint64 m_draws = 0;
    std::map<Operation, int> m_failNext;
    CaptureAnswer m_captureAnswer = CaptureNormally;
    int m_unansweredCaptures = 0;
    std::vector<std::string> m_portCalls;
    std::vector<std::string> m_fisheyeCalls;

    mutable std::recursive_mutex m_callbackMutex; ///< held while a message is delivered
    std::vector<std::pair<Pelm::RenderMessageCallback, void*>> m_callbacks;

    std::mutex m_passMutex; ///< held while a drawing pass draws and calls back
    std::atomic<bool> m_updatePosted{false};
    std::unique_ptr<QObject> m_gui; ///< lives on the GUI thread: window updates are queued to it
    std::unique_ptr<SimRenderPool> m_pool;
    std::unique_ptr<SimServiceThread> m_drawThread;
    std::unique_ptr<SimServiceThread> m_thread;
};

} // namespace Sim
