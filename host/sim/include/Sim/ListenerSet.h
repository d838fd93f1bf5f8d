#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace Sim {

/// The listeners registered with one simulated service. Each calls every listener in registration
/// order; Remove answers only when no call is in flight (a listener may remove itself from inside
/// its call, on the delivering thread).
template <typename Listener> class ListenerSet
{
public:
    /// 0; -1 for null or a listener already registered.
    int Add(Listener* listener)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!listener ||
            std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            return -1;
        m_listeners.push_back(listener);
        return 0;
    }

    /// 0; -1 for a listener that is not registered.
    int Remove(Listener* listener)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it == m_listeners.end())
            return -1;
        m_listeners.erase(it);
        return 0;
    }

    template <typename Call> void Each(Call call)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const std::vector<Listener*> listeners = m_listeners;
        for (Listener* listener : listeners) {
            if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
                call(listener);
        }
    }

    int Count() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return int(m_listeners.size());
    }

private:
    mutable std::recursive_mutex m_mutex; ///< held while a call is delivered
    std::vector<Listener*> m_listeners;
};

} // namespace Sim
