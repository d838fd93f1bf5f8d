/*
 * Plays recordings without real video: each session is a position in recorded time that moves with
 * the clock and is passed to its sink. The service thread calls tick, which moves every session
 * that is not paused through advance; opening, pausing, resuming and changing the clock factor
 * call advance as well. Sinks are called directly while m_mutex is held, whereas listeners get
 * their reports through post on the service thread under m_listenerMutex. A session that has ended
 * or halted stays open until ClosePlayback.
 */
#include <Sim/SimPlaybackService.h>
#include <Sim/SimPlaybackSink.h>

#include <Pelm/IRenderService.h>

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

const int kPlayByTime = 1;

// Seconds since the epoch, the scale recordings are kept in. Time elapsed in a session is measured
// with Clock instead.
double wallNow()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

/// "<device>$1$0$<channel>", optionally followed by "#..." (the caller's own suffix).
bool parseCamera(const std::string& text, qint64* deviceId, int* channel)
{
    // For "17$1$0$3#a" this yields device 17 and channel 3. The two middle parts must be present,
    // but their values are not looked at.
    const QString id = QString::fromStdString(text).section(QLatin1Char('#'), 0, 0);
    const QStringList parts = id.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool deviceOk = false;
    bool channelOk = false;
    *deviceId = parts.at(0).toLongLong(&deviceOk, 10);
    *channel = parts.at(3).toInt(&channelOk, 10);
    return deviceOk && channelOk;
}

} // namespace

SimPlaybackService::SimPlaybackService(const SiteDescription& site, qint64 siteStart) : m_site(site)
{
    // Site times are resolved against siteStart once, here, so the index holds absolute times.
    for (const SiteRecording& recording : site.recordings) {
        m_recordings.Add(recording.deviceId, recording.channel, recording.begin.Resolve(siteStart),
                         recording.end.Resolve(siteStart), recording.ongoing);
    }
    // Started last, because tick may run at once and needs the recordings in place.
    m_thread = std::make_unique<SimServiceThread>([this] { tick(); }, kTickPeriodMs);
}

SimPlaybackService::~SimPlaybackService()
{
    // The thread goes first, as tick and queued reports reach the other members through this.
    m_thread.reset();
}

int SimPlaybackService::OpenPlaybackByTime(const std::string& cameraId, uint32_t begin,
                                           uint32_t end, void* renderId,
                                           Pelm::IRenderService* render, void* user, int playMode,
                                           void*, int, int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    OpenRequest request;
    request.cameraId = cameraId;
    request.begin = begin;
    request.end = end;
    // Noted before any check, so OpenRequests also lists refused requests; those never get a
    // session number assigned.
    m_requests.push_back(request);

    // The render id must be the one of the render the data goes to.
    auto* sink = dynamic_cast<SimPlaybackSink*>(render);
    qint64 deviceId = 0;
    int channel = 0;
    double first = 0;
    const double now = wallNow();
    // The order matters: the camera id has to be parsed before the name and the recordings can be
    // looked up with its device and channel. Any failed check refuses the request without using up
    // a session number.
    if (!sink || static_cast<void*>(sink) != renderId || playMode != kPlayByTime || begin >= end ||
        !parseCamera(cameraId, &deviceId, &channel) || cameraName(deviceId, channel).isEmpty() ||
        !m_recordings.FirstRecorded(deviceId, channel, begin, end, now, &first))
        return -1;

    const int id = m_nextSession++;
    m_requests.back().session = id;
    Session session;
    session.deviceId = deviceId;
    session.channel = channel;
    session.cameraName = cameraName(deviceId, channel);
    session.begin = begin;
    session.end = end;
    session.first = first;
    // Play starts at the first recorded moment found, which may lie after begin. If begin is 100
    // and that moment is 130, the data time starts at 130.
    session.dataTime = first;
    session.user = user;
    session.sink = sink;
    session.advancedAt = Clock::now();
    // Progress is reported only for seconds after this one, so the starting second itself is not
    // announced.
    session.reportedSecond = qint64(std::floor(first));
    Session& stored = m_sessions.emplace(id, session).first->second;
    // Posted before advance, which may post progress or a missing record of its own; the opening
    // has to be queued ahead of those.
    post([id, begin, end, user](Pelm::IPlaybackListener* listener) {
        listener->OnPlaybackOpened(Pelm::PlaybackOk, id, begin, end, user);
    });
    // The prefetch is given in seconds of recording, so neither speed nor clock factor applies. A
    // short range may already end here.
    advance(id, &stored, kPrefetchSeconds, now);
    return id;
}

int SimPlaybackService::PausePlayback(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end())
        return -1;
    Session& s = it->second;
    if (!s.paused) {
        // Plays up to this moment before stopping, or the time since the last tick would be lost.
        // Pausing again changes nothing and still returns 0.
        advance(session, &s, elapsed(s, Clock::now()), wallNow());
        s.paused = true;
    }
    return 0;
}

int SimPlaybackService::ResumePlayback(int session, float speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (it == m_sessions.end() || !(speed > 0))
        return -1;
    Session& s = it->second;
    // Time already played is settled at the old speed. After 2 s at speed 1, a change to 4 adds 2
    // s of recording and not 8, at a clock factor of 1.
    if (!s.paused)
        advance(session, &s, elapsed(s, Clock::now()), wallNow());
    s.paused = false;
    s.speed = speed;
    // Measuring restarts now; otherwise the whole pause would count as played time.
    s.advancedAt = Clock::now();
    return 0;
}

int SimPlaybackService::ClosePlayback(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end())
        return -1;
    // Copied out because the session is erased before the report runs.
    void* user = it->second.user;
    // The sink is called with m_mutex held, so it must not call back into methods here that lock
    // it.
    it->second.sink->OnSessionClosed(session);
    m_sessions.erase(it);
    post([session, user](Pelm::IPlaybackListener* listener) {
        listener->OnPlaybackClosed(session, user);
    });
    return 0;
}

int SimPlaybackService::AddListener(Pelm::IPlaybackListener* listener, int)
{
    std::lock_guard<std::recursive_mutex> lock(m_listenerMutex);
    // Null and a listener already in the list are refused, so nobody gets the same report twice.
    if (!listener ||
        std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return -1;
    m_listeners.push_back(listener);
    return 0;
}

int SimPlaybackService::RemoveListener(Pelm::IPlaybackListener* listener)
{
    // Waits for a report in flight: it holds the same mutex.
    std::lock_guard<std::recursive_mutex> lock(m_listenerMutex);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return -1;
    m_listeners.erase(it);
    return 0;
}

void SimPlaybackService::AddRecording(qint64 deviceId, int channel, qint64 begin, qint64 end,
                                      bool ongoing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.Add(deviceId, channel, begin, end, ongoing);
}

void SimPlaybackService::ClearRecordings()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.Clear();
}

int SimPlaybackService::FailSession(int session, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end())
        return -1;
    Session& s = it->second;
    // Nothing clears this flag: the session stays listed but its data time no longer moves, even
    // after ResumePlayback.
    s.halted = true;
    const uint32_t time = uint32_t(std::floor(s.dataTime));
    void* user = s.user;
    post([code, session, time, user](Pelm::IPlaybackListener* listener) {
        listener->OnPlaybackStatus(code, session, time, 0, user);
    });
    return 0;
}

int SimPlaybackService::EndSessionData(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end())
        return -1;
    it->second.ended = true;
    // Tells the sink at once that no more data follows. The data time stays where it is, and
    // listeners get no report of it.
    feed(session, it->second);
    return 0;
}

std::vector<SimPlaybackService::OpenRequest> SimPlaybackService::OpenRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int SimPlaybackService::OpenSessionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_sessions.size());
}

bool SimPlaybackService::IsSessionOpen(int session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(session) > 0;
}

bool SimPlaybackService::IsSessionPaused(int session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    return it != m_sessions.end() && it->second.paused;
}

double SimPlaybackService::SessionDataTime(int session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    // -1 stands for an unknown session.
    return it == m_sessions.end() ? -1 : it->second.dataTime;
}

int SimPlaybackService::ListenerCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_listenerMutex);
    return int(m_listeners.size());
}

void SimPlaybackService::WaitForReports()
{
    // Called without a lock, since the thread needs m_mutex for tick and m_listenerMutex for
    // reports; holding either while waiting could block both sides.
    m_thread->Flush();
}

int SimPlaybackService::SetClockFactor(double factor)
{
    if (!(factor > 0))
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Settles the time so far at the old factor, so that the new one applies only from now on.
    advancePlaying();
    m_clockFactor = factor;
    return 0;
}

double SimPlaybackService::ClockFactor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clockFactor;
}

qint64 SimPlaybackService::TickCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ticks;
}

double SimPlaybackService::elapsed(const Session& session, Clock::time_point now) const
{
    // Seconds of recording due since the last advance: 0.5 s of real time at speed 2 and clock
    // factor 10 make 10 s.
    return std::chrono::duration<double>(now - session.advancedAt).count() * session.speed *
           m_clockFactor;
}

void SimPlaybackService::advancePlaying()
{
    const auto now = Clock::now();
    const double wall = wallNow();
    for (auto& entry : m_sessions) {
        // A paused session keeps its old advancedAt; ResumePlayback sets a new one before it
        // counts again.
        if (!entry.second.paused)
            advance(entry.first, &entry.second, elapsed(entry.second, now), wall);
    }
}

// Moves a session forward by seconds of recording, feeds the sink and posts what listeners need to
// know. The argument now is wall time, used to look up the recording. Callers hold m_mutex.
void SimPlaybackService::advance(int id, Session* session, double seconds, double now)
{
    // Set even when nothing is sent, so the same stretch of time is never counted twice.
    session->advancedAt = Clock::now();
    if (session->ended || session->halted || seconds <= 0)
        return;
    // Never goes past the requested end: from 100 with 5 s to go and an end of 103, the target is
    // 103.
    double target = std::min(session->dataTime + seconds, session->end);
    SimRecordingIndex::Stretch stretch;
    bool noRecord = false;
    if (!m_recordings.StretchAt(session->deviceId, session->channel, session->dataTime, now,
                                &stretch)) {
        // The recording was taken away under the session.
        target = session->dataTime;
        noRecord = true;
    } else if (target > stretch.end) {
        // With the target at 105 and the recording ending at 102, play stops at 102. An ongoing
        // recording lets a later tick continue from there, a finished one halts the session.
        target = stretch.end;
        // A recording still going on is sent up to the present moment; one that stopped leaves
        // nothing to send from its end on.
        noRecord = !stretch.ongoing;
    }
    session->dataTime = target;
    // Reaching the requested end is a normal finish and brings no PlaybackNoRecord report.
    if (session->dataTime >= session->end)
        session->ended = true;
    else if (noRecord)
        session->halted = true;
    feed(id, *session);

    void* user = session->user;
    const qint64 second = qint64(std::floor(session->dataTime));
    // A step across several seconds gives one report with the latest: going from 10.2 to 14.7
    // reports only 14.
    if (second > session->reportedSecond) {
        session->reportedSecond = second;
        post([id, second, user](Pelm::IPlaybackListener* listener) {
            listener->OnPlaybackProgress(id, uint32_t(second), user);
        });
    }
    // Sent once per session, because a halted session returns at the top from then on.
    if (session->halted) {
        post([id, second, user](Pelm::IPlaybackListener* listener) {
            listener->OnPlaybackStatus(Pelm::PlaybackNoRecord, id, uint32_t(second), 0, user);
        });
    }
}

void SimPlaybackService::feed(int id, const Session& session)
{
    // Passes the whole range from the first moment to the current one, not just the part added by
    // this step.
    session.sink->OnSessionData(id, session.cameraName, session.first, session.dataTime,
                                session.ended);
}

void SimPlaybackService::tick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advancePlaying();
    // Counted after all sessions were moved and under the same lock, so a reader who sees the new
    // count also sees the sessions moved.
    ++m_ticks;
}

// Queues a report for the service thread. Callers may hold m_mutex, but the report itself takes
// only m_listenerMutex, which leaves listeners free to call the service. The mutex is recursive so
// that a listener can add or remove listeners from inside its own call.
void SimPlaybackService::post(std::function<void(Pelm::IPlaybackListener*)> report)
{
    m_thread->Post([this, report] {
        std::lock_guard<std::recursive_mutex> lock(m_listenerMutex);
        // A listener may remove itself (or another) while it runs.
        const auto listeners = m_listeners;
        for (Pelm::IPlaybackListener* listener : listeners) {
            // The loop runs over a copy, so the live list is asked again each time: a listener
            // removed by an earlier one during this report is no longer called.
            if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
                report(listener);
        }
    });
}

QString SimPlaybackService::cameraName(qint64 deviceId, int channel) const
{
    // An empty name means that the device or channel is not part of the site, which
    // OpenPlaybackByTime treats as a refusal. A channel that is found never gives an empty name,
    // because the separator is always in it.
    const SiteDevice* device = m_site.FindDevice(deviceId);
    if (!device)
        return QString();
    for (const SiteChannel& c : device->channels) {
        if (c.number == channel)
            return QStringLiteral("%1 / %2").arg(device->name, c.name);
    }
    return QString();
}

} // namespace Sim
