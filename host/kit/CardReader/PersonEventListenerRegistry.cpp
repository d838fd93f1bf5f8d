#include <CardReader/PersonEventListenerRegistry.h>

#include <algorithm>

namespace CardReader {

void PersonEventListenerRegistry::AddListener(IPersonEventListener* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (listener &&
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void PersonEventListenerRegistry::RemoveListener(IPersonEventListener* listener)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener),
                      m_listeners.end());
    m_idle.wait(lock, [this, listener] { return m_inCall != listener; });
}

void PersonEventListenerRegistry::Notify(const PersonIDEvent_t& event)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::vector<IPersonEventListener*> listeners = m_listeners;
    for (IPersonEventListener* listener : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            continue; // removed meanwhile
        m_inCall = listener;
        lock.unlock();
        listener->OnPersonEvent(event);
        lock.lock();
        m_inCall = nullptr;
        m_idle.notify_all();
    }
}

int PersonEventListenerRegistry::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_listeners.size());
}

} // namespace CardReader
