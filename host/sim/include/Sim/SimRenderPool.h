#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Sim {

/// The worker threads that draw a pass of frames: Run hands out the jobs 0 to count - 1 to the
/// workers and the calling thread and returns once all are done. One Run at a time.
class SimRenderPool
{
public:
    explicit SimRenderPool(int workers);
    ~SimRenderPool();

    SimRenderPool(const SimRenderPool&) = delete;
    SimRenderPool& operator=(const SimRenderPool&) = delete;

    void Run(int count, const std::function<void(int)>& job);

private:
    void work();
    /// Runs jobs until none is left; call with lock held, returns with it held.
    void drain(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_job = nullptr;
    int m_next = 0;
    int m_count = 0;
    int m_running = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace Sim
