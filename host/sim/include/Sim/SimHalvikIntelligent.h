#pragma once

#include <Sim/CallbackRegistry.h>
#include <Sim/PlatformThread.h>
#include <Sim/PointCommandLog.h>

#include <Halvik/IHalvikIntelligent.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace Sim {

/// The simulated intelligent-analysis interface (function kind 6). Each family of requests (rules,
/// searches, libraries, ...) is answered by a handler of its own file; the handlers build their
/// answers on the interface's platform thread through PostAnswer and hand them to Deliver, which
/// applies the scripted faults and calls every registered callback. Requests of a family that has
/// no handler are refused with -1.
class SimHalvikIntelligent : public Halvik::IHalvikIntelligent
{
public:
    SimHalvikIntelligent();
    /// Discards pending answers and stops the platform thread.
    ~SimHalvikIntelligent() override;

    /// 0; -1 for a null callback, a pair already registered, or while registrations are refused.
    int RegisterCallback(Halvik::HalvikCallback callback, void* user) override;
    /// 0 once no call to the pair is in flight; -1 for a pair that is not registered.
    int UnregisterCallback(Halvik::HalvikCallback callback, void* user) override;

    int RequestIvsRule(const char* cameraId, int session) override;
    int SendPicturePoint(int64_t device, int x, int y) override;
    int SendObjectId(int64_t device, int objectId) override;

    // The dispatcher, for the request handlers.

    /// Runs task on the platform thread after the scripted answer delay. The task copies what it
    /// needs; it builds its message and calls Deliver.
    void PostAnswer(std::function<void()> task);
    /// Delivers one answer (on the platform thread): a scripted drop discards it, a scripted result
    /// replaces its result code; then every registered callback is called with it.
    void Deliver(Halvik::HalvikCBMessage* message);

    // The control API, for tests and the demo.

    void SetAnswerDelayMs(int ms);
    /// Discards the next count answers of that message type.
    void DropNext(uint32_t messageType, int count = 1);
    /// Answers of that message type carry this result code from now on.
    void SetResult(uint32_t messageType, int result);
    void ClearFaults();
    void SetRefuseRegistration(bool refuse);
    /// Waits until every posted answer has been delivered or dropped; false on time-out.
    bool WaitIdle(int timeoutMs);
    /// Answers of that type delivered so far (dropped ones not counted).
    int DeliveredCount(uint32_t messageType) const;
    int DroppedCount(uint32_t messageType) const;
    int CallbackCount() const { return m_callbacks.Count(); }
    /// The picture points and object ids sent to devices so far.
    const PointCommandLog& PointCommands() const { return m_pointCommands; }

private:
    void Finish();

    CallbackRegistry m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_pending = 0;
    int m_delayMs = 0;
    bool m_refuse = false;
    std::map<uint32_t, int> m_dropNext;
    std::map<uint32_t, int> m_results;
    std::map<uint32_t, int> m_delivered;
    std::map<uint32_t, int> m_dropped;
    PointCommandLog m_pointCommands;
    // Last member: its thread stops first, while the state above is still alive.
    PlatformThread m_thread;
};

} // namespace Sim
