/*
 * Imitates a live stream service: opening a camera registers a session and returns its number at
 * once, while the outcome reaches the listeners later from m_thread. Tests steer that outcome
 * through a queue of scripts, and an otherwise accepted open still fails for an unknown channel or
 * an offline device. The sink passed as render id hears of opening, closing and replacement
 * directly, and the listeners hear of them through posted work. m_mutex guards the sessions,
 * scripts and numbers and is released before listeners are called, so a listener may call back
 * into the service.
 */
#include <Sim/SimDeviceManager.h>
#include <Sim/SimLiveSink.h>
#include <Sim/SimRealStreamService.h>

#include <QStringList>

namespace Sim {
namespace {

const int kResultUnknownChannel = 3;
const int kResultDeviceOffline = 4;

// Falls back to the device name with found left false when the channel number is not among the
// device's channels. An unknown device gives an empty name.
QString channelName(SimDeviceManager* devices, qint64 deviceId, int channelNo, bool* found)
{
    *found = false;
    DeviceInfoRecord device;
    if (devices->GetDeviceInfo(deviceId, &device) != 0)
        return QString();
    for (int64_t key : device.channelIds) {
        ChannelInfoRecord channel;
        if (devices->GetChannelInfo(key, &channel) == 0 && channel.channelNo == channelNo) {
            *found = true;
            return QString::fromStdString(channel.name);
        }
    }
    return QString::fromStdString(device.name);
}

} // namespace

SimRealStreamService::SimRealStreamService(SimDeviceManager* devices)
    : m_devices(devices), m_thread(std::make_unique<SimServiceThread>(nullptr, 0))
{
    m_devices->AddObserver(this);
}

SimRealStreamService::~SimRealStreamService()
{
    // Observing ends first because OnDeviceStatusNotify posts to m_thread, which must still exist
    // at that moment.
    m_devices->RemoveObserver(this);
    m_thread.reset();
}

int SimRealStreamService::OpenStream(const char* cameraId, int streamType, void* renderId,
                                     Pelm::IStreamTarget*, void*, int, int)
{
    if (!cameraId)
        return -1;
    // The id has exactly four parts joined by '$'; the first is the device and the last the
    // channel, so "7$1$0$2" means device 7, channel 2. value() yields an empty string for a
    // missing part, which then fails the number conversion.
    const QStringList parts = QString::fromUtf8(cameraId).split('$');
    bool deviceOk = false;
    bool channelOk = false;
    const qint64 deviceId = parts.value(0).toLongLong(&deviceOk);
    const int channelNo = parts.value(3).toInt(&channelOk);
    if (parts.size() != 4 || !deviceOk || !channelOk)
        return -1;
    Script script;
    int session = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One script is used up per well-formed open, a refused one included. A malformed id has
        // returned earlier and leaves the queue as it was.
        if (!m_scripts.empty()) {
            script = m_scripts.front();
            m_scripts.pop_front();
        }
        // A refusal comes before a number is taken, so it leaves no session and no listener hears
        // of it.
        if (script.outcome == Refuse)
            return -1;
        session = m_nextSession++;
        Session entry;
        entry.cameraId = QString::fromUtf8(cameraId);
        entry.deviceId = deviceId;
        entry.streamType = streamType;
        bool known = false;
        entry.cameraName = channelName(m_devices, deviceId, channelNo, &known);
        entry.sink = static_cast<SimLiveSink*>(renderId);
        // Only Accept is overridden here; a scripted failure keeps its own code even if the
        // channel is unknown.
        if (script.outcome == Accept && !known)
            script = {GetStreamFails, kResultUnknownChannel};
        else if (script.outcome == Accept && !m_devices->IsDeviceOnline(deviceId))
            script = {GetStreamFails, kResultDeviceOffline};
        m_sessions.emplace(session, entry);
        // The sink learns the number before the caller gets it, so the session is known by the
        // time the caller binds it to a port. m_mutex is held and not recursive: the sink must not
        // call this service from here.
        if (entry.sink)
            entry.sink->OnLiveSessionOpened(session,
                                            m_devices->IsFisheyeChannel(deviceId, channelNo));
    }
    m_thread->Post([this, session, script] { answer(session, script); });
    return session;
}

// Runs on m_thread and plays out the script for one session.
void SimRealStreamService::answer(int session, Script script)
{
    QString cameraName;
    SimLiveSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(session);
        // The session was closed or renumbered before its answer came up, so nothing is reported
        // for it.
        if (it == m_sessions.end())
            return;
        cameraName = it->second.cameraName;
        sink = it->second.sink;
    }
    // The session stays open and counted although no listener hears about it.
    if (script.outcome == NoAnswer)
        return;
    m_listeners.Each([&](Pelm::IRealStreamListener* l) { l->OnStreamNotify(session, nullptr); });
    switch (script.outcome) {
    case GetStreamFails:
        m_listeners.Each([&](Pelm::IRealStreamListener* l) {
            l->OnGetStreamResult(script.code, session, nullptr);
        });
        break;
    case OpenFails:
        m_listeners.Each(
            [&](Pelm::IRealStreamListener* l) { l->OnOpenFailed(script.code, session); });
        break;
    case TimeOut:
        m_listeners.Each(
            [&](Pelm::IRealStreamListener* l) { l->OnStreamTimeOut(session, nullptr); });
        break;
    case Accept:
    case FirstDataFails:
        m_listeners.Each(
            [&](Pelm::IRealStreamListener* l) { l->OnGetStreamResult(0, session, nullptr); });
        // The sink gets the data before the listeners hear of it, so a port can already show a
        // picture when OnFirstStreamData reports 0.
        if (sink && script.outcome == Accept)
            sink->OnLiveSessionData(session, cameraName);
        m_listeners.Each([&](Pelm::IRealStreamListener* l) {
            l->OnFirstStreamData(script.outcome == Accept ? 0 : script.code, session, nullptr);
        });
        break;
    case Refuse:
    case NoAnswer:
        break;
    }
}

int SimRealStreamService::CloseStream(long session)
{
    SimLiveSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Calls with an unknown session number are logged too, ahead of the lookup.
        m_closeCalls.push_back(session);
        auto it = m_sessions.find(int(session));
        if (it == m_sessions.end())
            return -1;
        sink = it->second.sink;
        m_sessions.erase(it);
    }
    if (sink)
        sink->OnLiveSessionClosed(int(session));
    // The sink was told on the caller's thread, but listeners get the result from m_thread,
    // possibly after this call has returned.
    m_thread->Post([this, session] {
        m_listeners.Each(
            [&](Pelm::IRealStreamListener* l) { l->OnCloseStreamResult(0, session, nullptr); });
    });
    return 0;
}

int SimRealStreamService::AddListener(Pelm::IRealStreamListener* listener, void*)
{
    return m_listeners.Add(listener);
}

int SimRealStreamService::RemoveListener(Pelm::IRealStreamListener* listener, void*)
{
    return m_listeners.Remove(listener);
}

int SimRealStreamService::OnDeviceChangeNotify(const DeviceNotifyMessage* message)
{
    return message ? 0 : -1;
}

int SimRealStreamService::OnDeviceStatusNotify(const DeviceNotifyMessage* message)
{
    if (!message)
        return -1;
    if (message->online)
        return 0;
    // Numbers are only collected under the lock; breakOff() looks each one up again, since a
    // session may be closed before its turn.
    std::vector<int> broken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_sessions) {
            if (entry.second.deviceId == message->deviceId)
                broken.push_back(entry.first);
        }
    }
    for (int session : broken)
        m_thread->Post([this, session] { breakOff(session); });
    return 0;
}

// Ends a session from the service's side. Whichever of this and CloseStream() erases the entry
// first does the reporting, so the sink is told of the close once.
void SimRealStreamService::breakOff(int session)
{
    SimLiveSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(session);
        if (it == m_sessions.end())
            return;
        sink = it->second.sink;
        m_sessions.erase(it);
    }
    if (sink)
        sink->OnLiveSessionClosed(session);
    m_listeners.Each(
        [&](Pelm::IRealStreamListener* l) { l->OnStreamRunState(-1, session, nullptr); });
}

void SimRealStreamService::SetNextOpen(Outcome outcome, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.push_back({outcome, code});
}

// The number goes to the next open or ReGetSession(). It must not belong to an open session,
// because emplace would keep the existing entry.
void SimRealStreamService::SetNextSessionNumber(int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextSession = session;
}

void SimRealStreamService::BreakSession(int session)
{
    m_thread->Post([this, session] { breakOff(session); });
}

// Moves an open session to a new number with its camera, stream type and sink unchanged. An
// unknown session gives -1 and uses up no number.
int SimRealStreamService::ReGetSession(int session)
{
    int fresh = 0;
    SimLiveSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(session);
        if (it == m_sessions.end())
            return -1;
        fresh = m_nextSession++;
        sink = it->second.sink;
        // The copy has to precede the erase, which destroys the entry being copied.
        m_sessions.emplace(fresh, it->second);
        m_sessions.erase(it);
    }
    if (sink)
        sink->OnLiveSessionReplaced(session, fresh);
    m_thread->Post([this, session, fresh] {
        m_listeners.Each([&](Pelm::IRealStreamListener* l) {
            l->OnReGetStreamResult(0, session, fresh, nullptr);
        });
    });
    return fresh;
}

// Only reports the time-out: the session is neither looked up nor removed, so it still has to be
// closed.
void SimRealStreamService::TimeOutSession(int session)
{
    m_thread->Post([this, session] {
        m_listeners.Each(
            [&](Pelm::IRealStreamListener* l) { l->OnStreamTimeOut(session, nullptr); });
    });
}

void SimRealStreamService::WaitForReports()
{
    // Device notifications come first because handling them can post more work to m_thread, which
    // the flush then covers.
    m_devices->WaitForNotifications();
    m_thread->Flush();
}

int SimRealStreamService::OpenSessionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_sessions.size());
}

QString SimRealStreamService::SessionCamera(int session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    return it == m_sessions.end() ? QString() : it->second.cameraId;
}

int SimRealStreamService::SessionStreamType(int session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    return it == m_sessions.end() ? -1 : it->second.streamType;
}

std::vector<long> SimRealStreamService::CloseCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closeCalls;
}

} // namespace Sim
