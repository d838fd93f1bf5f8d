/*
 * Holds callback and user pairs and calls them with messages, without holding the mutex during a
 * call. Each delivery works on a snapshot of the list and counts itself in and out of every entry
 * it calls. Unregister uses that count to wait until the entry is no longer running on other
 * threads, so afterwards its user data can be released.
 */
#include <Sim/CallbackRegistry.h>

#include <algorithm>

namespace Sim {
namespace {

// The entries this thread is calling right now (a callback may unregister itself).
thread_local std::vector<const void*> t_calling;

int callsOnThisThread(const void* entry)
{
    return int(std::count(t_calling.begin(), t_calling.end(), entry));
}

} // namespace

int CallbackRegistry::Register(Halvik::HalvikCallback callback, void* user)
{
    if (!callback)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_entries) {
        if (entry->callback == callback && entry->user == user)
            return -1;
    }
    auto entry = std::make_shared<Entry>();
    entry->callback = callback;
    entry->user = user;
    m_entries.push_back(entry);
    return 0;
}

int CallbackRegistry::Unregister(Halvik::HalvikCallback callback, void* user)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return entry->callback == callback && entry->user == user;
    });
    if (it == m_entries.end())
        return -1;
    std::shared_ptr<Entry> entry = *it;
    m_entries.erase(it);
    entry->removed = true;
    // Calls further up this thread's own stack can't finish while it waits here. A callback that
    // unregisters itself has inFlight 1 and own 1 and goes on at once; with a second thread
    // inside, inFlight is 2 and it waits for 1.
    const int own = callsOnThisThread(entry.get());
    m_idle.wait(lock, [&] { return entry->inFlight <= own; });
    return 0;
}

int CallbackRegistry::Deliver(int handle, const Halvik::HalvikCBMessage* message)
{
    return DeliverEach(handle, [message] { return message; }, {});
}

int CallbackRegistry::DeliverEach(int handle,
                                  const std::function<const Halvik::HalvikCBMessage*()>& prepare,
                                  const std::function<void()>& done)
{
    // The shared pointers keep an entry alive even if it is unregistered during the loop.
    std::vector<std::shared_ptr<Entry>> entries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entries = m_entries;
    }
    int called = 0;
    for (const auto& entry : entries) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Checked under the same lock that raises inFlight: an entry is either skipped or seen
            // by Unregister as busy.
            if (entry->removed)
                continue;
            ++entry->inFlight;
        }
        t_calling.push_back(entry.get());
        entry->callback(handle, prepare(), entry->user);
        t_calling.pop_back();
        // Runs before the count drops, so Unregister waits for this step as well.
        if (done)
            done();
        ++called;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --entry->inFlight;
        }
        m_idle.notify_all();
    }
    return called;
}

int CallbackRegistry::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}

} // namespace Sim
