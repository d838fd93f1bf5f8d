/*
 * Spreads an indexed job over worker threads and the calling thread, and returns from Run() when
 * all indices are done. One mutex guards the job and its counters, and drain() releases it while a
 * job runs. Only one Run() may be active at a time.
 */
#include <Sim/SimRenderPool.h>

namespace Sim {

SimRenderPool::SimRenderPool(int workers)
{
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back(&SimRenderPool::work, this);
}

SimRenderPool::~SimRenderPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void SimRenderPool::Run(int count, const std::function<void(int)>& job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_job = &job;
    m_next = 0;
    m_count = count;
    m_wake.notify_all();
    drain(lock);
    // Other threads may still be inside the caller's job after the last index is handed out, so it
    // must outlive them.
    m_done.wait(lock, [&] { return m_running == 0; });
    m_job = nullptr;
    m_count = 0;
}

void SimRenderPool::drain(std::unique_lock<std::mutex>& lock)
{
    while (m_job && m_next < m_count) {
        const int index = m_next++;
        const std::function<void(int)>& job = *m_job;
        ++m_running;
        lock.unlock();
        job(index);
        lock.lock();
        if (--m_running == 0)
            m_done.notify_all();
    }
}

void SimRenderPool::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        drain(lock);
        m_wake.wait(lock, [&] { return m_stop || (m_job && m_next < m_count); });
    }
}

} // namespace Sim
