#include <CardReader/PersonEventListenerRegistry.h>

namespace CardReader {

void PersonEventListenerRegistry::AddListener(IPersonEventListener* listener)
{
    QMutexLocker lock(&m_mutex);
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void PersonEventListenerRegistry::RemoveListener(IPersonEventListener* listener)
{
    QMutexLocker lock(&m_mutex);
    m_listeners.removeAll(listener);
    while (m_inCall && m_inCall == listener)
        m_idle.wait(&m_mutex);
}

void PersonEventListenerRegistry::Notify(const PersonIDEvent_t& event)
{
    QMutexLocker lock(&m_mutex);
    const QVector<IPersonEventListener*> listeners = m_listeners;
    for (IPersonEventListener* listener : listeners) {
        if (!m_listeners.contains(listener))
            continue;
        m_inCall = listener;
        lock.unlock();
        listener->OnPersonEvent(event);
        lock.relock();
        m_inCall = nullptr;
        m_idle.wakeAll();
    }
}

int PersonEventListenerRegistry::Count() const
{
    QMutexLocker lock(&m_mutex);
    return m_listeners.size();
}

} // namespace CardReader
