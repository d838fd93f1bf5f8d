/*
 * Simulates a video render service with numbered ports that show live or playback sessions in
 * windows. Sessions arrive through the two sink interfaces, BindSession ties them to ports, and a
 * port starts once it is both bound and supplied with data. One thread runs tick(), which sends
 * size, flow and end-of-data messages; another runs draw(), which paints changed frames on a pool
 * and queues window updates for the GUI thread. m_mutex guards ports and sessions, m_passMutex
 * spans a drawing pass, and m_callbackMutex covers message delivery. Callbacks run without
 * m_mutex, so they can query the service.
 */
#include <Sim/SimFrameSlot.h>
#include <Sim/SimIvsOverlayService.h>
#include <Sim/SimRenderPool.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>

#include <QDateTime>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Sim {
namespace {

const int kPlaybackMode = 1;

/// Render threads beside the drawing thread, as a decoder would take a few cores.
int renderWorkers()
{
    // A quarter of the cores, kept within 1 to 3: 2 cores give 1 worker, 8 give 2 and 16 give 3.
    return std::clamp(QThread::idealThreadCount() / 4, 1, 3);
}

// A QObject has to be deleted in the thread it lives in, so from other threads the deletion is
// left to that thread's event loop. Null is accepted.
void dispose(SimRenderSurface* surface)
{
    if (!surface)
        return;
    if (surface->thread() == QThread::currentThread())
        delete surface;
    else
        surface->deleteLater();
}

} // namespace

Pelm::RenderMessage SimRenderService::portMessage(int code, int port)
{
    Pelm::RenderMessage message;
    // Fields a sender does not set read as zero. tick() relies on this for the message that
    // releases the flow.
    std::memset(&message, 0, sizeof message);
    message.category = Pelm::RenderMessageCategoryPort;
    message.code = code;
    message.port = port;
    return message;
}

Pelm::RenderMessage SimRenderService::pictureSizeMessage(int port)
{
    Pelm::RenderMessage size = portMessage(Pelm::RenderCodePictureSize, port);
    size.width = kPictureWidth;
    size.height = kPictureHeight;
    return size;
}

SimRenderService::SimRenderService()
    : m_gui(std::make_unique<QObject>()), m_pool(std::make_unique<SimRenderPool>(renderWorkers()))
{
    // The threads start last because their functions can run at once, and draw() uses m_pool and
    // m_gui.
    m_thread = std::make_unique<SimServiceThread>([this] { tick(); }, kTickPeriodMs);
    m_drawThread = std::make_unique<SimServiceThread>([this] { draw(); }, kDrawPeriodMs);
}

SimRenderService::~SimRenderService()
{
    // Both threads have to be gone before the surfaces, since they work on the ports that own
    // them.
    Stop();
    m_thread.reset();
    m_gui.reset(); // drops window updates still queued
    for (auto& entry : m_ports)
        dispose(entry.second.surface);
}

void SimRenderService::Stop()
{
    // The drawing thread goes before the pool because draw() hands its work to it. Ports and
    // messages keep working after Stop(), only without pictures.
    m_drawThread.reset();
    m_pool.reset();
}

void* SimRenderService::GetPortHandle(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : &it->second;
}

// Creates a surface for the window, so it belongs on the GUI thread. A forced failure is used up
// only when the port pointer and window are good, as failing() is tested last.
int SimRenderService::GetFreePort(int playMode, WId window, int* port)
{
    QWidget* widget = QWidget::find(window);
    if (!port || !widget || failing(OpGetFreePort))
        return -1;
    Port entry;
    entry.mode = playMode;
    entry.window = widget;
    entry.surface = new SimRenderSurface(widget);
    entry.slot = entry.surface->Slot();
    std::lock_guard<std::mutex> lock(m_mutex);
    *port = m_nextPort++;
    m_ports.emplace(*port, entry);
    return 0;
}

int SimRenderService::StopPort(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("StopPort", port);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    // showsPicture() is false from here on, though the session stays bound. StopPlayback() does
    // not clear this flag.
    it->second.stopped = true;
    it->second.sound.clear();
    return 0;
}

int SimRenderService::SetDrawCallback(int port, Pelm::RenderDrawCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetDrawCallback", port);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    it->second.drawCallback = callback;
    it->second.drawUser = user;
    return 0;
}

// Moves live ports to the new number and leaves playback ports with an equal number alone.
// OnLiveSessionReplaced() updates only the session tables, so the ports depend on this call.
int SimRenderService::ReplaceSession(int oldSession, int newSession)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("ReplaceSession", oldSession);
    int replaced = 0;
    for (auto& entry : m_ports) {
        if (entry.second.session == oldSession && entry.second.live) {
            entry.second.session = newSession;
            ++replaced;
        }
    }
    return replaced > 0 ? 0 : -1;
}

int SimRenderService::FreePort(int port)
{
    {
        // Logged in a scope of its own because releasePort() locks the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        logCall("FreePort", port);
    }
    return releasePort(port, false);
}

int SimRenderService::ReleasePlaybackPort(int port)
{
    return releasePort(port, true);
}

int SimRenderService::releasePort(int port, bool playbackOnly)
{
    // The window may delete the surface while no lock is held; the QPointer then turns null, which
    // dispose() accepts.
    QPointer<SimRenderSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || (playbackOnly && it->second.mode != kPlaybackMode))
            return -1;
        surface = it->second.surface;
        // Erased before waiting for the pass, so that a later pass cannot pick the port up again.
        // As draw() holds m_passMutex during callbacks, a draw callback must not free a port.
        m_ports.erase(it);
    }
    // A pass in flight may still call the port's draw callback: it is over when this returns.
    {
        std::lock_guard<std::mutex> pass(m_passMutex);
    }
    dispose(surface);
    return 0;
}

int SimRenderService::BindSession(int port, int session)
{
    // Checked before locking, because failing() takes m_mutex itself.
    if (failing(OpBindSession))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    // A port holds one session at a time; StopPlayback() has to clear the old one before another
    // can be bound.
    if (it == m_ports.end() || session < 0 || it->second.session >= 0)
        return -1;
    Port& entry = it->second;
    entry.session = session;
    // A talk port only remembers its number; it neither starts nor claims a waiting live session.
    if (entry.kind == TalkPort)
        return 0;
    // A live session just opened is bound before any playback session of the same number.
    if (m_unboundLive.erase(session) > 0) {
        entry.live = true;
        entry.fisheye = m_fisheyeSessions.count(session) > 0;
        // A non-empty name means data came before the bind, so the port starts right away.
        // Otherwise OnLiveSessionData() starts it later.
        auto live = m_liveSessions.find(session);
        if (live != m_liveSessions.end() && !live->second.isEmpty()) {
            entry.liveCamera = live->second;
            entry.started = true;
        }
        return 0;
    }
    // Playback works in either order too: without a feed yet, OnSessionData() starts the port when
    // the first data comes.
    auto feed = m_feeds.find(session);
    if (feed != m_feeds.end())
        start(&entry, feed->second, Clock::now());
    return 0;
}

// The mode is accepted but has no effect; only an unknown port fails.
int SimRenderService::SetRenderMode(int port, int)
{
    return IsPortOpen(port) ? 0 : -1;
}

void* SimRenderService::GetRenderId()
{
    return static_cast<SimLiveSink*>(this);
}

int SimRenderService::SetRenderParam(int port, int, int)
{
    return IsPortOpen(port) ? 0 : -1;
}

void* SimRenderService::GetPlaybackRenderId()
{
    // Live and playback sinks are different bases of this object and may have different addresses,
    // so this pointer and that of GetRenderId() are not interchangeable.
    return static_cast<SimPlaybackSink*>(this);
}

int SimRenderService::RegisterMsgCallback(Pelm::RenderMessageCallback callback, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    const auto pair = std::make_pair(callback, user);
    // The pair is what counts: one function may be registered again with another user pointer, but
    // not twice with the same.
    if (!callback || std::find(m_callbacks.begin(), m_callbacks.end(), pair) != m_callbacks.end())
        return -1;
    m_callbacks.push_back(pair);
    return 0;
}

int SimRenderService::UnregisterMsgCallback(Pelm::RenderMessageCallback callback, void* user)
{
    // Waits for a delivery in flight: it holds the same mutex.
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    auto it = std::find(m_callbacks.begin(), m_callbacks.end(), std::make_pair(callback, user));
    if (it == m_callbacks.end())
        return -1;
    m_callbacks.erase(it);
    return 0;
}

int SimRenderService::GetPictureSize(int port, int* width, int* height)
{
    if (!width || !height || failing(OpGetPictureSize))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !showsPicture(it->second))
        return -1;
    *width = kPictureWidth;
    *height = kPictureHeight;
    return 0;
}

int SimRenderService::SetDisplayRegion(int port, const Pelm::DisplayRegion* region, WId, int enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetDisplayRegion", port);
    auto it = m_ports.find(port);
    if (!region || it == m_ports.end())
        return -1;
    // An all-zero region or enable 0 stores a null rectangle, which stands for the whole picture.
    const bool whole =
        region->left == 0 && region->top == 0 && region->right == 0 && region->bottom == 0;
    // Right and bottom are exclusive, whereas QRect built from two points includes both: left 0
    // and right 100 give columns 0 to 99.
    it->second.region = whole || !enable ? QRect()
                                         : QRect(QPoint(region->left, region->top),
                                                 QPoint(region->right - 1, region->bottom - 1));
    return 0;
}

int SimRenderService::SetRenderOption(int port, int, int)
{
    return IsPortOpen(port) ? 0 : -1;
}

int SimRenderService::Resume(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    // Settled while still paused, which keeps the position but moves the anchor to now. A port
    // paused at 50 thus resumes at 50, however long the pause was.
    settle(&it->second, Clock::now());
    it->second.paused = false;
    return 0;
}

int SimRenderService::Pause(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    // Fixes the position reached so far; otherwise the picture would fall back to the last anchor.
    settle(&it->second, Clock::now());
    it->second.paused = true;
    return 0;
}

int SimRenderService::StopPlayback(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    Port& entry = it->second;
    // Makes the port ready for another BindSession. The sent flags are cleared so that the next
    // playback gets its own size and data-over messages, and the frame count goes on.
    entry.session = -1;
    entry.started = false;
    entry.paused = false;
    entry.flowHeld = false;
    entry.sizeSent = false;
    entry.dataOverSent = false;
    entry.drawnTime = -1;
    return 0;
}

int SimRenderService::OpenSound(int port, int index)
{
    if (failing(OpOpenSound))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("OpenSound", port);
    auto it = m_ports.find(port);
    // Sound exists for window ports only, with index 0 or 1.
    if (it == m_ports.end() || it->second.kind != WindowPort || index < 0 || index > 1)
        return -1;
    it->second.sound.insert(index);
    return 0;
}

int SimRenderService::CloseSound(int port, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("CloseSound", port);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    // Closing an index that was not open also succeeds.
    it->second.sound.erase(index);
    return 0;
}

int SimRenderService::GetPortState(int port, int* state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (!state || it == m_ports.end())
        return -1;
    *state = showsPicture(it->second) ? 1 : 0;
    return 0;
}

// Unlike the neighbouring calls this returns 0 on failure, and kPlayTimeValid when time6 has been
// filled.
int SimRenderService::GetPlayTime(int port, int* time6)
{
    double time = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_ports.find(port);
        if (!time6 || it == m_ports.end() || !showsPicture(it->second))
            return 0;
        time = it->second.live ? QDateTime::currentMSecsSinceEpoch() / 1000.0
                               : position(it->second, Clock::now());
    }
    const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(std::floor(time)));
    const QDate date = when.date();
    const QTime clock = when.time();
    // Year, month, day, hour, minute and second in local time, with the fraction of a second cut
    // off.
    const int values[6] = {date.year(),  date.month(),   date.day(),
                           clock.hour(), clock.minute(), clock.second()};
    std::copy(values, values + 6, time6);
    return kPlayTimeValid;
}

// Needs only a started port, so it still answers for one halted by StopPort().
int64_t SimRenderService::GetPlayPosition(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !it->second.started)
        return -1;
    return int64_t(std::floor(position(it->second, Clock::now())));
}

int SimRenderService::PrepareOverlay(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("PrepareOverlay", port);
    return m_ports.count(port) ? 0 : -1;
}

// The rate varies by 0 to 6 with the frame count, so frame 16 adds 2. A port without a picture
// reports 0.
int SimRenderService::GetBitRate(int port, double* kbps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (!kbps || it == m_ports.end())
        return -1;
    *kbps = showsPicture(it->second) ? kBitRateKbps + double(it->second.frames % 7) : 0.0;
    return 0;
}

int SimRenderService::SetOverlayDrawer(int port, void*, void*)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetOverlayDrawer", port);
    return m_ports.count(port) ? 0 : -1;
}

int SimRenderService::SetOverlaySink(int port, void*, Pelm::IIvsOverlayService* overlay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logCall("SetOverlaySink", port);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    it->second.overlay = overlay;
    return 0;
}

int SimRenderService::GetSourcePictureSize(int port, int* width, int* height)
{
    return GetPictureSize(port, width, height);
}

void SimRenderService::OnLiveSessionOpened(int session, bool fisheye)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Creates an entry with an empty name, meaning open but without data. OnLiveSessionData()
    // ignores sessions that have no entry.
    m_liveSessions[session];
    m_unboundLive.insert(session);
    if (fisheye)
        m_fisheyeSessions.insert(session);
}

void SimRenderService::OnLiveSessionData(int session, const QString& cameraName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto live = m_liveSessions.find(session);
    if (live == m_liveSessions.end())
        return;
    live->second = cameraName;
    for (auto& entry : m_ports) {
        if (entry.second.live && entry.second.session == session) {
            entry.second.liveCamera = cameraName;
            entry.second.started = true;
        }
    }
}

// Ports keep their session number and stay live; they merely stop showing a picture.
void SimRenderService::OnLiveSessionClosed(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_liveSessions.erase(session);
    m_unboundLive.erase(session);
    m_fisheyeSessions.erase(session);
    for (auto& entry : m_ports) {
        if (entry.second.live && entry.second.session == session)
            entry.second.started = false;
    }
}

void SimRenderService::OnLiveSessionReplaced(int oldSession, int newSession)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto live = m_liveSessions.find(oldSession);
    if (live == m_liveSessions.end())
        return;
    m_liveSessions[newSession] = live->second;
    m_liveSessions.erase(oldSession);
    // The fisheye mark moves along, so a port bound to the new number later still gets it.
    if (m_fisheyeSessions.erase(oldSession) > 0)
        m_fisheyeSessions.insert(newSession);
}

void SimRenderService::OnSessionData(int session, const QString& cameraName, double first,
                                     double dataEnd, bool ended)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // Settled against the old data end before the feed changes. A port anchored at 90 that ran dry
    // at 100 after 15 seconds goes on from 100; with the new end already in place it would jump to
    // 105.
    for (auto& entry : m_ports) {
        if (entry.second.session == session && entry.second.started)
            settle(&entry.second, now);
    }
    Feed& feed = m_feeds[session];
    feed.cameraName = cameraName;
    feed.first = first;
    feed.end = dataEnd;
    feed.ended = ended;
    // Only ports still waiting begin at first; running ones keep their place.
    for (auto& entry : m_ports) {
        if (entry.second.session == session && !entry.second.started)
            start(&entry.second, feed, now);
    }
}

void SimRenderService::OnSessionClosed(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // Without a feed, position() stays at the anchor, so settling before the erase freezes the
    // port where it had got to.
    for (auto& entry : m_ports) {
        if (entry.second.session == session && entry.second.started)
            settle(&entry.second, now);
    }
    m_feeds.erase(session);
}

void SimRenderService::PostMessage(const Pelm::RenderMessage& message)
{
    // Goes through m_thread, so it queues with the service's other posted messages and returns
    // before delivery.
    m_thread->Post([this, message] { deliver({message}); });
}

void SimRenderService::WaitForMessages()
{
    m_thread->Flush();
}

int SimRenderService::PortCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_ports.size());
}

bool SimRenderService::IsPortOpen(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ports.count(port) > 0;
}

bool SimRenderService::IsPortPaused(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it != m_ports.end() && it->second.paused;
}

int SimRenderService::PortSession(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? -1 : it->second.session;
}

qint64 SimRenderService::FramesShown(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? 0 : it->second.frames;
}

int SimRenderService::CallbackCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    return int(m_callbacks.size());
}

int SimRenderService::SetClockFactor(double factor)
{
    // Written this way round, the test also refuses NaN.
    if (!(factor > 0))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // Time already passed must count at the old factor. Otherwise 10 seconds run at factor 1 would
    // turn into 40 on a change to 4.
    for (auto& entry : m_ports) {
        if (entry.second.started)
            settle(&entry.second, now);
    }
    m_clockFactor = factor;
    return 0;
}

double SimRenderService::ClockFactor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clockFactor;
}

qint64 SimRenderService::DrawCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_draws;
}

void SimRenderService::SetDrawPeriodMs(int ms)
{
    // The drawing thread is null after Stop(). Periods below 1 ms are raised to 1.
    if (m_drawThread)
        m_drawThread->SetPeriod(std::max(1, ms));
}

bool SimRenderService::IsSoundOpen(int port, int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    return it != m_ports.end() && it->second.sound.count(index) > 0;
}

QRect SimRenderService::DisplayedRegion(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || it->second.region.isEmpty())
        return QRect(0, 0, kPictureWidth, kPictureHeight);
    return it->second.region;
}

std::vector<int> SimRenderService::WindowPorts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> ports;
    for (const auto& entry : m_ports) {
        if (entry.second.kind == WindowPort)
            ports.push_back(entry.first);
    }
    return ports;
}

qint64 SimRenderService::TotalFramesShown() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    qint64 total = 0;
    for (const auto& entry : m_ports)
        total += entry.second.frames;
    return total;
}

std::vector<std::string> SimRenderService::PortCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portCalls;
}

void SimRenderService::ClearPortCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_portCalls.clear();
}

void SimRenderService::FailNext(Operation operation, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Calls add up: asking for 2 and then 1 makes the next three operations fail.
    m_failNext[operation] += count;
}

// Uses up one forced failure when there is one. It locks m_mutex, so callers must not hold it.
bool SimRenderService::failing(Operation operation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_failNext.find(operation);
    if (it == m_failNext.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

// Takes no lock itself: the caller must hold m_mutex.
void SimRenderService::logCall(const char* operation, int port)
{
    m_portCalls.push_back(std::string(operation) + " " + std::to_string(port));
}

bool SimRenderService::showsPicture(const Port& port) const
{
    return port.kind == WindowPort && port.started && !port.stopped;
}

// Playback time in seconds: the anchor plus the real time since then times the clock factor.
// Anchor 100, 3 seconds and factor 2 give 106, or 104 if the data ends there. The caller holds
// m_mutex.
double SimRenderService::position(const Port& port, Clock::time_point now) const
{
    double time = port.anchorTime;
    if (!port.paused)
        time += std::chrono::duration<double>(now - port.anchorAt).count() * m_clockFactor;
    auto feed = m_feeds.find(port.session);
    // A port never shows more than the data that has arrived.
    const double limit = feed == m_feeds.end() ? port.anchorTime : feed->second.end;
    // The inner max keeps the port from falling back behind its anchor: with data ending at 80 and
    // the anchor at 90 it stays at 90.
    return std::min(time, std::max(limit, port.anchorTime));
}

// Moves the anchor to now without changing the position. It must come before any change to what
// position() reads: the pause flag, the clock factor or the feed.
void SimRenderService::settle(Port* port, Clock::time_point now)
{
    port->anchorTime = position(*port, now);
    port->anchorAt = now;
}

// Leaves the pause flag alone, so a port paused before its data came stands still at first.
void SimRenderService::start(Port* port, const Feed& feed, Clock::time_point now)
{
    port->started = true;
    port->anchorTime = feed.first;
    port->anchorAt = now;
}

// Gathers messages under m_mutex and delivers them after releasing it, because callbacks may call
// methods that lock it.
void SimRenderService::tick()
{
    std::vector<Pelm::RenderMessage> messages;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_ports) {
            Port& port = entry.second;
            // Live ports get the size message only; flow control and data-over belong to playback.
            if (port.live) {
                if (showsPicture(port) && !port.sizeSent) {
                    port.sizeSent = true;
                    messages.push_back(pictureSizeMessage(entry.first));
                }
                continue;
            }
            auto feed = m_feeds.find(port.session);
            if (!port.started || feed == m_feeds.end())
                continue;
            settle(&port, now);
            if (!port.sizeSent) {
                port.sizeSent = true;
                messages.push_back(pictureSizeMessage(entry.first));
            }
            // Seconds of data ahead of the picture. Holding and releasing use separate limits, and
            // flowHeld ensures one message per change. Once the feed has ended no new hold is
            // sent.
            const double buffered = feed->second.end - port.anchorTime;
            if (!port.flowHeld && !feed->second.ended && buffered > kFlowHoldSeconds) {
                port.flowHeld = true;
                Pelm::RenderMessage hold = portMessage(Pelm::RenderCodeFlowControl, entry.first);
                hold.control.paused = 1;
                messages.push_back(hold);
            } else if (port.flowHeld && buffered < kFlowReleaseSeconds) {
                port.flowHeld = false;
                // The zeroed control.paused tells the receiver to carry on.
                messages.push_back(portMessage(Pelm::RenderCodeFlowControl, entry.first));
            }
            // Sent once, when playback has reached the end of a finished feed. StopPlayback()
            // rearms it.
            if (feed->second.ended && !port.dataOverSent && port.anchorTime >= feed->second.end) {
                port.dataOverSent = true;
                Pelm::RenderMessage over = portMessage(Pelm::RenderCodeDataOver, entry.first);
                over.dataOverFlag = 1;
                messages.push_back(over);
            }
        }
    }
    deliver(messages);
}

// One drawing pass: snapshot the ports, ask overlays for shapes, find what changed, paint on the
// pool, then store what is shown. m_mutex is held only for the short steps between.
void SimRenderService::draw()
{
    struct Job
    {
        int port = 0;
        std::shared_ptr<SimFrameSlot> slot;
        SimFrame frame;
        Pelm::IIvsOverlayService* overlay = nullptr;
        Pelm::RenderDrawCallback callback = nullptr;
        void* user = nullptr;
    };
    // Held to the end of the pass and locked before m_mutex. releasePort() takes it after giving
    // up m_mutex, so the two cannot block each other.
    std::lock_guard<std::mutex> pass(m_passMutex);
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        jobs.reserve(m_ports.size());
        for (auto& entry : m_ports) {
            Port& port = entry.second;
            if (port.kind != WindowPort)
                continue;
            Job job;
            job.port = entry.first;
            // Shared ownership keeps the slot alive if the port is freed during the pass.
            job.slot = port.slot;
            job.overlay = port.overlay;
            SimFrame& frame = job.frame;
            frame.region = port.region;
            frame.fisheyeMode = port.fisheyeMode;
            if (port.live) {
                if (showsPicture(port)) {
                    frame.active = true;
                    frame.time = QDateTime::currentMSecsSinceEpoch() / 1000.0;
                    // A live port counts a frame per pass, which also makes it differ from the one
                    // last shown.
                    frame.frames = ++port.frames;
                    frame.cameraName = port.liveCamera;
                    job.callback = port.drawCallback;
                    job.user = port.drawUser;
                }
            } else if (port.started) {
                frame.active = true;
                frame.time = position(port, now);
                // Playback counts a frame only when its time has moved, so a paused port keeps its
                // count.
                if (frame.time != port.drawnTime) {
                    port.drawnTime = frame.time;
                    ++port.frames;
                }
                frame.frames = port.frames;
                frame.paused = port.paused;
                auto feed = m_feeds.find(port.session);
                if (feed != m_feeds.end())
                    frame.cameraName = feed->second.cameraName;
            }
            // Inactive ports are included, so one that lost its picture gets repainted as such.
            jobs.push_back(std::move(job));
        }
    }
    // The overlay draws through the port: its visible shapes go over the picture.
    for (Job& job : jobs) {
        // Asked without m_mutex held. The cast gives null for a missing overlay or one of another
        // class, and the frame then gets no shapes.
        if (auto* overlay = dynamic_cast<SimIvsOverlayService*>(job.overlay))
            job.frame.shapes = overlay->VisibleRegions(job.port);
    }
    std::vector<char> changed(jobs.size(), 0);
    std::vector<QSize> sizes(jobs.size());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = 0; i < jobs.size(); ++i) {
            auto it = m_ports.find(jobs[i].port);
            sizes[i] = jobs[i].slot->Size();
            // A new window size forces a repaint even of an equal frame. A port freed since the
            // snapshot counts as unchanged.
            changed[i] = it != m_ports.end() && (!it->second.shown.SameAs(jobs[i].frame) ||
                                                 it->second.shownSize != sizes[i]);
        }
    }
    m_pool->Run(int(jobs.size()), [&](int i) {
        Job& job = jobs[size_t(i)];
        if (changed[size_t(i)])
            job.slot->Publish(SimFramePainter::Draw(job.frame, sizes[size_t(i)]));
        // Runs on a pool thread or the drawing thread without m_mutex, and callbacks of different
        // ports can overlap. Unchanged frames call it too, but only live ports have it filled in.
        if (job.callback && job.frame.active)
            job.callback(job.port, job.user);
    });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = 0; i < jobs.size(); ++i) {
            auto it = m_ports.find(jobs[i].port);
            if (changed[i] && it != m_ports.end()) {
                // The frame may be moved away because the pool has finished with it.
                it->second.shown = std::move(jobs[i].frame);
                it->second.shownSize = sizes[i];
            }
        }
        ++m_draws;
    }
    // The flag allows one queued update at a time, so fast passes cannot pile up events on the GUI
    // thread.
    if (std::find(changed.begin(), changed.end(), 1) != changed.end() &&
        !m_updatePosted.exchange(true))
        QMetaObject::invokeMethod(
            m_gui.get(), [this] { updateWindows(); }, Qt::QueuedConnection);
}

void SimRenderService::updateWindows()
{
    // Cleared before looking at the slots: a pass that publishes meanwhile can then queue another
    // update, whereas clearing it last could lose that one.
    m_updatePosted = false;
    std::vector<QPointer<SimRenderSurface>> surfaces;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_ports) {
            if (entry.second.slot && entry.second.slot->TakeDirty())
                surfaces.push_back(entry.second.surface);
        }
    }
    // Updates run after m_mutex is released, and a surface deleted along with its window shows up
    // as null.
    for (const QPointer<SimRenderSurface>& surface : surfaces) {
        if (surface)
            surface->update();
    }
}

void SimRenderService::deliver(const std::vector<Pelm::RenderMessage>& messages)
{
    // The mutex is recursive so that a callback can register or unregister on this thread, while
    // other threads wait until the delivery is over.
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    for (const Pelm::RenderMessage& message : messages) {
        // A callback may unregister itself (or another) while it runs.
        const auto callbacks = m_callbacks;
        for (const auto& callback : callbacks) {
            // The loop walks a copy, so each pair is looked up again in the real list; one removed
            // by an earlier callback is no longer called.
            if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end())
                callback.first(&message, callback.second);
        }
    }
}

} // namespace Sim
