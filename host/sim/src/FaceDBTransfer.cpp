/*
 * Holds what import and export have in common: a table of handles with a running flag, and a
 * helper that queues reports one after another. Stop does not remove queued reports; it clears the
 * flag, and the reports ask IsRunning when their time comes.
 */
#include <Sim/FaceDBTransfer.h>

#include <Sim/SimHalvikIntelligent.h>

#include <Halvik/HalvikCBMessage.h>

#include <utility>

namespace Sim {

FaceDBTransferHandles::FaceDBTransferHandles(SimHalvikIntelligent* owner, int64_t first,
                                             uint32_t stoppedType)
    : m_owner(owner), m_stoppedType(stoppedType), m_nextHandle(first)
{
}

// Numbers count upwards and entries are not erased, so a late report cannot meet a handle that was
// given out again.
int64_t FaceDBTransferHandles::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t handle = m_nextHandle++;
    m_handles[handle] = true;
    return handle;
}

bool FaceDBTransferHandles::IsRunning(int64_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_handles.find(handle);
    return it != m_handles.end() && it->second;
}

// A handle below 1 is refused directly. An unknown one returns 0 and gets result -1 in the
// message, while stopping a known handle twice succeeds both times.
int FaceDBTransferHandles::Stop(int64_t device, int64_t handle)
{
    if (handle < 1)
        return -1;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_handles.find(handle);
        known = it != m_handles.end();
        if (known)
            it->second = false;
    }
    m_owner->PostAnswer([this, device, known] {
        Halvik::HalvikCBMessage message{};
        message.messageType = m_stoppedType;
        message.deviceId = device;
        message.result = known ? 0 : -1;
        m_owner->Deliver(&message);
    });
    return 0;
}

// The delay grows with each call, which keeps reports in the order they were posted and one step
// apart.
void FaceDBTransferSteps::Post(std::function<void()> report)
{
    m_owner->PostAnswer(std::move(report), m_at += m_step);
}

} // namespace Sim
