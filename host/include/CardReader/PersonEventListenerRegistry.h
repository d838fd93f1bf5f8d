#pragma once

#include <CardReader/IPersonEventListener.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace CardReader {

/// The card reader's listeners. Events reach every listener in the order they were added.
class PersonEventListenerRegistry
{
public:
    void AddListener(IPersonEventListener* listener);
    /// Returns once no event is being handed to the listener: afterwards it may be destroyed.
    void RemoveListener(IPersonEventListener* listener);
    /// Hands an event to every listener (the reader's thread).
    void Notify(const PersonIDEvent_t& event);
    int Count() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<IPersonEventListener*> m_listeners;
    IPersonEventListener* m_inCall = nullptr;
};

} // namespace CardReader
