#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Sim {

/// The thread of one simulated media service: runs posted tasks one at a time in the order they
/// were posted, and a periodic tick between them.
class SimServiceThread
{
public:
    using Task = std::function<void()>;

    /// tick runs about every periodMs milliseconds (not at all when it is empty).
    SimServiceThread(Task tick, int periodMs);
    /// Stops the thread; tasks not yet run are dropped.
    ~SimServiceThread();

    SimServiceThread(const SimServiceThread&) = delete;
    SimServiceThread& operator=(const SimServiceThread&) = delete;

    void Post(Task task);
    /// The tick's period from the next tick on.
    void SetPeriod(int periodMs);
    /// Returns once every task posted so far has run (at once when called on this thread).
    void Flush();
    /// True on this thread.
    bool IsCurrent() const;

private:
    void run();

    Task m_tick;
    std::chrono::milliseconds m_period;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace Sim
