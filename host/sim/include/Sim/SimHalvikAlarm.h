#pragma once

#include <Sim/BlacklistTable.h>
#include <Sim/CallbackRegistry.h>
#include <Sim/FaceAlarm.h>
#include <Sim/PlatformThread.h>

#include <Halvik/IHalvikAlarm.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Sim {

/// The simulated alarm interface (function kind 7). Alarms are delivered on platform threads of
/// its own ("lanes"; the alarms of one device always take the same lane, so they keep their
/// order), each to every registered callback in registration order.
///
/// Control API for tests, benchmarks and the demo: Send crafted alarms, wait until everything
/// sent has been delivered, and inject faults (refused registrations, error results, dropped or
/// delayed alarms).
class SimHalvikAlarm : public Halvik::IHalvikAlarm
{
public:
    /// The handle given to callbacks.
    static constexpr int kHandle = 7;

    explicit SimHalvikAlarm(int lanes = 1);
    /// Drops what is still queued and stops the platform threads.
    ~SimHalvikAlarm() override;

    /// 0; -1 for a null callback, a pair already registered or while registrations are refused.
    int RegisterCallback(Halvik::HalvikCallback callback, void* user) override;
    /// 0 once no call to the pair is in flight; -1 for a pair that is not registered.
    int UnregisterCallback(Halvik::HalvikCallback callback, void* user) override;

    int InsertBlacklistGroup(const std::string& groupId, const std::string& groupName, int flag,
                             int64_t device) override;
    int UpdateBlacklistGroup(const std::string& groupId, const std::string& groupName, int flag,
                             int64_t device) override;
    int DeleteBlacklistGroup(const std::string& groupId, const std::string& groupName, int flag,
                             int64_t device) override;
    bool QueryBlacklistGroup(const std::string& query, int* value) override;
    /// The local blacklist table (in memory).
    BlacklistTable* Blacklist() { return &m_blacklist; }

    /// Queues an alarm for delivery; the same alarm may be sent many times.
    void Send(std::shared_ptr<const FaceAlarm> alarm);
    void Send(FaceAlarm alarm);
    /// True once every alarm sent so far has been delivered or dropped.
    bool WaitIdle(int timeoutMs = 30000);

    void SetRefuseRegistration(bool refuse);
    /// The result code written into the head of alarms sent from now on (0 success).
    void SetResult(int result);
    /// The next count alarms sent are dropped.
    void DropNext(int count);
    /// Alarms sent from now on are delivered no earlier than this after Send (order is kept).
    void SetDelay(int milliseconds);

    int LaneCount() const { return int(m_lanes.size()); }
    int CallbackCount() const { return m_callbacks.Count(); }
    long long DeliveredCount() const { return m_delivered; }
    long long DroppedCount() const { return m_dropped; }

private:
    void Deliver(const FaceAlarm& alarm, int result);
    void Finish();

    CallbackRegistry m_callbacks;
    BlacklistTable m_blacklist;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    long long m_pending = 0;
    bool m_refuse = false;
    int m_result = 0;
    int m_dropNext = 0;
    int m_delayMs = 0;
    std::vector<PlatformThread::Clock::time_point> m_lastDue;
    std::atomic<long long> m_delivered{0};
    std::atomic<long long> m_dropped{0};
    std::vector<std::unique_ptr<PlatformThread>> m_lanes;
};

} // namespace Sim
