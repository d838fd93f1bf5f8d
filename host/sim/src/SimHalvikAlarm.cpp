/*
 * Sends face alarms to the registered callbacks on a fixed set of lanes, one PlatformThread each.
 * Send picks the lane from the device number, settles drop, result and due time under the mutex,
 * and posts the rest; Deliver and then Finish run for that alarm on the lane. The pending count
 * ties Send and Finish to WaitIdle. Blacklist calls bypass the lanes and go straight to
 * m_blacklist.
 */
#include <Sim/SimHalvikAlarm.h>

#include <algorithm>

namespace Sim {

SimHalvikAlarm::SimHalvikAlarm(int lanes)
{
    // Send takes a remainder by the number of lanes, so there has to be at least one even when
    // zero or less is asked for.
    const int count = std::max(1, lanes);
    m_lastDue.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_lanes.push_back(std::make_unique<PlatformThread>());
}

SimHalvikAlarm::~SimHalvikAlarm()
{
    // Posted tasks hold a bare this, so the lanes go before any other member is destroyed.
    m_lanes.clear();
}

int SimHalvikAlarm::RegisterCallback(Halvik::HalvikCallback callback, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_refuse)
            return -1;
    }
    return m_callbacks.Register(callback, user);
}

int SimHalvikAlarm::UnregisterCallback(Halvik::HalvikCallback callback, void* user)
{
    return m_callbacks.Unregister(callback, user);
}

int SimHalvikAlarm::InsertBlacklistGroup(const std::string& groupId, const std::string& groupName,
                                         int flag, int64_t device)
{
    return m_blacklist.Insert(groupId, groupName, flag, device);
}

int SimHalvikAlarm::UpdateBlacklistGroup(const std::string& groupId, const std::string& groupName,
                                         int flag, int64_t device)
{
    return m_blacklist.Update(groupId, groupName, flag, device);
}

int SimHalvikAlarm::DeleteBlacklistGroup(const std::string& groupId, const std::string&, int,
                                         int64_t device)
{
    return m_blacklist.Delete(groupId, device);
}

bool SimHalvikAlarm::QueryBlacklistGroup(const std::string& query, int* value)
{
    return m_blacklist.Query(query, value);
}

void SimHalvikAlarm::Send(FaceAlarm alarm)
{
    Send(std::make_shared<const FaceAlarm>(std::move(alarm)));
}

void SimHalvikAlarm::Send(std::shared_ptr<const FaceAlarm> alarm)
{
    if (!alarm)
        return;
    const qint64 device = alarm->DeviceId();
    // One device always maps to the same lane, and a negative number counts by its magnitude: with
    // 4 lanes, device -7 goes to lane 3.
    const size_t lane = size_t((device < 0 ? -device : device) % qint64(m_lanes.size()));
    int result = 0;
    PlatformThread::Clock::time_point due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_dropNext > 0) {
            --m_dropNext;
            ++m_dropped;
            return;
        }
        result = m_result;
        // A due time never falls before the lane's previous one. If the delay is cut from 500 to 0
        // ms, the next alarm still waits for the one already queued instead of overtaking it.
        due = std::max(PlatformThread::Clock::now() + std::chrono::milliseconds(m_delayMs),
                       m_lastDue[lane]);
        m_lastDue[lane] = due;
        ++m_pending;
    }
    // The result was read at sending, so a later SetResult leaves queued alarms alone. The
    // captured pointer keeps the alarm alive until its lane has delivered it.
    m_lanes[lane]->PostAt(due, [this, alarm, result] {
        Deliver(*alarm, result);
        Finish();
    });
}

void SimHalvikAlarm::Deliver(const FaceAlarm& alarm, int result)
{
    Halvik::HalvikAlarmMessage message;
    alarm.Bind(&message);
    // Written after Bind, so the scripted result stands whatever Bind put in the head.
    message.head.result = result;
    m_callbacks.Deliver(kHandle, &message.head);
    ++m_delivered;
}

void SimHalvikAlarm::Finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_pending;
    }
    m_idle.notify_all();
}

bool SimHalvikAlarm::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_pending == 0; });
}

void SimHalvikAlarm::SetRefuseRegistration(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = refuse;
}

void SimHalvikAlarm::SetResult(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_result = result;
}

void SimHalvikAlarm::DropNext(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces what is left of an earlier count instead of adding to it.
    m_dropNext = std::max(0, count);
}

void SimHalvikAlarm::SetDelay(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayMs = std::max(0, milliseconds);
}

} // namespace Sim
