#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Sim {

/// One thread of the simulated platform: runs posted tasks in the order of their due time (tasks
/// due at the same time in the order they were posted).
class PlatformThread
{
public:
    using Clock = std::chrono::steady_clock;
    using Task = std::function<void()>;

    PlatformThread();
    /// Discards pending tasks and joins the thread.
    ~PlatformThread();

    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;

    void PostAt(Clock::time_point due, Task task);
    void Post(Task task, int delayMs = 0);
    /// Discards pending tasks and waits for the running one (unless called from this thread).
    void Clear();
    bool IsCurrent() const;
    /// True while no task is queued or running.
    bool IsIdle() const;

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::map<std::pair<Clock::time_point, uint64_t>, Task> m_tasks;
    uint64_t m_sequence = 0;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace Sim
