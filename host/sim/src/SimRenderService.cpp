#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>

#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Sim {
namespace {

const int kPlaybackMode = 1;

Pelm::RenderMessage portMessage(int code, int port)
{
    Pelm::RenderMessage message;
    std::memset(&message, 0, sizeof message);
    message.category = Pelm::RenderMessageCategoryPort;
    message.code = code;
    message.port = port;
    return message;
}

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

SimRenderService::SimRenderService()
{
    m_drawTimer.setInterval(kDrawPeriodMs);
    QObject::connect(&m_drawTimer, &QTimer::timeout, [this] { draw(); });
    m_drawTimer.start();
    m_thread = std::make_unique<SimServiceThread>([this] { tick(); }, kTickPeriodMs);
}

SimRenderService::~SimRenderService()
{
    m_thread.reset();
    m_drawTimer.stop();
    for (auto& entry : m_ports)
        dispose(entry.second.surface);
}

int SimRenderService::GetFreePort(int playMode, WId window, int* port)
{
    QWidget* widget = QWidget::find(window);
    if (!port || !widget)
        return -1;
    Port entry;
    entry.mode = playMode;
    entry.window = widget;
    entry.surface = new SimRenderSurface(widget);
    entry.surface->ShowNothing();
    std::lock_guard<std::mutex> lock(m_mutex);
    *port = m_nextPort++;
    m_ports.emplace(*port, entry);
    return 0;
}

int SimRenderService::FreePort(int port)
{
    return releasePort(port, false);
}

int SimRenderService::ReleasePlaybackPort(int port)
{
    return releasePort(port, true);
}

int SimRenderService::releasePort(int port, bool playbackOnly)
{
    QPointer<SimRenderSurface> surface;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || (playbackOnly && it->second.mode != kPlaybackMode))
            return -1;
        surface = it->second.surface;
        m_ports.erase(it);
    }
    dispose(surface);
    return 0;
}

int SimRenderService::BindSession(int port, int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || session < 0 || it->second.session >= 0)
        return -1;
    Port& entry = it->second;
    entry.session = session;
    auto feed = m_feeds.find(session);
    if (feed != m_feeds.end())
        start(&entry, feed->second, Clock::now());
    return 0;
}

void* SimRenderService::GetPlaybackRenderId()
{
    return static_cast<SimPlaybackSink*>(this);
}

int SimRenderService::RegisterMsgCallback(Pelm::RenderMessageCallback callback, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    const auto pair = std::make_pair(callback, user);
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

int SimRenderService::Resume(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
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
    entry.session = -1;
    entry.started = false;
    entry.paused = false;
    entry.flowHeld = false;
    entry.sizeSent = false;
    entry.dataOverSent = false;
    entry.drawnTime = -1;
    return 0;
}

int64_t SimRenderService::GetPlayPosition(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !it->second.started)
        return -1;
    return int64_t(std::floor(position(it->second, Clock::now())));
}

void SimRenderService::OnSessionData(int session, const QString& cameraName, double first,
                                     double dataEnd, bool ended)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    for (auto& entry : m_ports) {
        if (entry.second.session == session && entry.second.started)
            settle(&entry.second, now);
    }
    Feed& feed = m_feeds[session];
    feed.cameraName = cameraName;
    feed.first = first;
    feed.end = dataEnd;
    feed.ended = ended;
    for (auto& entry : m_ports) {
        if (entry.second.session == session && !entry.second.started)
            start(&entry.second, feed, now);
    }
}

void SimRenderService::OnSessionClosed(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    for (auto& entry : m_ports) {
        if (entry.second.session == session && entry.second.started)
            settle(&entry.second, now);
    }
    m_feeds.erase(session);
}

void SimRenderService::PostMessage(const Pelm::RenderMessage& message)
{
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
    if (!(factor > 0))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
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

double SimRenderService::position(const Port& port, Clock::time_point now) const
{
    double time = port.anchorTime;
    if (!port.paused)
        time += std::chrono::duration<double>(now - port.anchorAt).count() * m_clockFactor;
    auto feed = m_feeds.find(port.session);
    // A port never shows more than the data that has arrived.
    const double limit = feed == m_feeds.end() ? port.anchorTime : feed->second.end;
    return std::min(time, std::max(limit, port.anchorTime));
}

void SimRenderService::settle(Port* port, Clock::time_point now)
{
    port->anchorTime = position(*port, now);
    port->anchorAt = now;
}

void SimRenderService::start(Port* port, const Feed& feed, Clock::time_point now)
{
    port->started = true;
    port->anchorTime = feed.first;
    port->anchorAt = now;
}

void SimRenderService::tick()
{
    std::vector<Pelm::RenderMessage> messages;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_ports) {
            Port& port = entry.second;
            auto feed = m_feeds.find(port.session);
            if (!port.started || feed == m_feeds.end())
                continue;
            settle(&port, now);
            if (!port.sizeSent) {
                port.sizeSent = true;
                Pelm::RenderMessage size = portMessage(Pelm::RenderCodePictureSize, entry.first);
                size.width = kPictureWidth;
                size.height = kPictureHeight;
                messages.push_back(size);
            }
            const double buffered = feed->second.end - port.anchorTime;
            if (!port.flowHeld && !feed->second.ended && buffered > kFlowHoldSeconds) {
                port.flowHeld = true;
                Pelm::RenderMessage hold = portMessage(Pelm::RenderCodeFlowControl, entry.first);
                hold.control.paused = 1;
                messages.push_back(hold);
            } else if (port.flowHeld && buffered < kFlowReleaseSeconds) {
                port.flowHeld = false;
                messages.push_back(portMessage(Pelm::RenderCodeFlowControl, entry.first));
            }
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

void SimRenderService::draw()
{
    struct Frame
    {
        QPointer<SimRenderSurface> surface;
        bool active = false;
        QString cameraName;
        double time = 0;
        qint64 frames = 0;
        bool paused = false;
    };
    std::vector<Frame> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        for (auto& entry : m_ports) {
            Port& port = entry.second;
            Frame frame;
            frame.surface = port.surface;
            auto feed = m_feeds.find(port.session);
            if (port.started) {
                frame.active = true;
                frame.time = position(port, now);
                if (frame.time != port.drawnTime) {
                    port.drawnTime = frame.time;
                    ++port.frames;
                }
                frame.frames = port.frames;
                frame.paused = port.paused;
                if (feed != m_feeds.end())
                    frame.cameraName = feed->second.cameraName;
            }
            frames.push_back(frame);
        }
        ++m_draws;
    }
    for (const Frame& frame : frames) {
        if (!frame.surface)
            continue;
        if (frame.active)
            frame.surface->ShowFrame(frame.cameraName, frame.time, frame.frames, frame.paused);
        else
            frame.surface->ShowNothing();
    }
}

void SimRenderService::deliver(const std::vector<Pelm::RenderMessage>& messages)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    for (const Pelm::RenderMessage& message : messages) {
        // A callback may unregister itself (or another) while it runs.
        const auto callbacks = m_callbacks;
        for (const auto& callback : callbacks) {
            if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end())
                callback.first(&message, callback.second);
        }
    }
}

} // namespace Sim
