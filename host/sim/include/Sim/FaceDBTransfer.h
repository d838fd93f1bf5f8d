#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace Sim {

class SimHalvikIntelligent;

/// The handles of one kind of face-library transfer (import or export): handed out in order from
/// a first number, each running until stopped. Stop answers with the kind's "stopped" message
/// (result 0; -1 for a handle never handed out).
class FaceDBTransferHandles
{
public:
    FaceDBTransferHandles(SimHalvikIntelligent* owner, int64_t first, uint32_t stoppedType);

    /// A new running handle.
    int64_t Open();
    bool IsRunning(int64_t handle);
    /// 0 taken; -1 for a handle below 1.
    int Stop(int64_t device, int64_t handle);

private:
    SimHalvikIntelligent* m_owner;
    const uint32_t m_stoppedType;
    std::mutex m_mutex;
    int64_t m_nextHandle;
    std::map<int64_t, bool> m_handles; ///< handed out; true while the transfer runs
};

/// Posts a transfer's reports one step apart: the first a step from now.
class FaceDBTransferSteps
{
public:
    FaceDBTransferSteps(SimHalvikIntelligent* owner, int stepMs) : m_owner(owner), m_step(stepMs) {}

    void Post(std::function<void()> report);

private:
    SimHalvikIntelligent* m_owner;
    const int m_step;
    int m_at = 0;
};

} // namespace Sim
