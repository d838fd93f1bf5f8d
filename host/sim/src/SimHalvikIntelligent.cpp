#include <Sim/IvsRuleRequests.h>
#include <Sim/SimHalvikIntelligent.h>

#include <chrono>

namespace Sim {

SimHalvikIntelligent::SimHalvikIntelligent() = default;

SimHalvikIntelligent::~SimHalvikIntelligent()
{
    m_thread.Clear();
}

int SimHalvikIntelligent::RegisterCallback(Halvik::HalvikCallback callback, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_refuse)
            return -1;
    }
    return m_callbacks.Register(callback, user);
}

int SimHalvikIntelligent::UnregisterCallback(Halvik::HalvikCallback callback, void* user)
{
    return m_callbacks.Unregister(callback, user);
}

int SimHalvikIntelligent::RequestIvsRule(const char* cameraId, int session)
{
    return RequestIvsRuleAnswer(this, cameraId, session);
}

int SimHalvikIntelligent::SendPicturePoint(int64_t device, int x, int y)
{
    return m_pointCommands.SendPicturePoint(device, x, y);
}

int SimHalvikIntelligent::SendObjectId(int64_t device, int objectId)
{
    return m_pointCommands.SendObjectId(device, objectId);
}

void SimHalvikIntelligent::PostAnswer(std::function<void()> task)
{
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_pending;
        delayMs = m_delayMs;
    }
    m_thread.Post(
        [this, task = std::move(task)] {
            task();
            Finish();
        },
        delayMs);
}

void SimHalvikIntelligent::Deliver(Halvik::HalvikCBMessage* message)
{
    if (!message)
        return;
    const uint32_t type = message->messageType;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto drop = m_dropNext.find(type);
        if (drop != m_dropNext.end() && drop->second > 0) {
            --drop->second;
            ++m_dropped[type];
            return;
        }
        auto result = m_results.find(type);
        if (result != m_results.end())
            message->result = result->second;
        ++m_delivered[type];
    }
    m_callbacks.Deliver(0, message);
}

void SimHalvikIntelligent::Finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_pending == 0)
        m_idle.notify_all();
}

void SimHalvikIntelligent::SetAnswerDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayMs = ms < 0 ? 0 : ms;
}

void SimHalvikIntelligent::DropNext(uint32_t messageType, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropNext[messageType] += count;
}

void SimHalvikIntelligent::SetResult(uint32_t messageType, int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results[messageType] = result;
}

void SimHalvikIntelligent::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropNext.clear();
    m_results.clear();
    m_delayMs = 0;
    m_refuse = false;
}

void SimHalvikIntelligent::SetRefuseRegistration(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = refuse;
}

bool SimHalvikIntelligent::WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_pending == 0; });
}

int SimHalvikIntelligent::DeliveredCount(uint32_t messageType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_delivered.find(messageType);
    return it == m_delivered.end() ? 0 : it->second;
}

int SimHalvikIntelligent::DroppedCount(uint32_t messageType) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_dropped.find(messageType);
    return it == m_dropped.end() ? 0 : it->second;
}

} // namespace Sim
