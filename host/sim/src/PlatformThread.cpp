#include <Sim/PlatformThread.h>

namespace Sim {

PlatformThread::PlatformThread() : m_thread([this] { Run(); }) {}

PlatformThread::~PlatformThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void PlatformThread::PostAt(Clock::time_point due, Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return;
        m_tasks.emplace(std::make_pair(due, m_sequence++), std::move(task));
    }
    m_wake.notify_all();
}

void PlatformThread::Post(Task task, int delayMs)
{
    PostAt(Clock::now() + std::chrono::milliseconds(delayMs), std::move(task));
}

void PlatformThread::Clear()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_tasks.clear();
    if (!IsCurrent())
        m_done.wait(lock, [this] { return !m_running; });
}

bool PlatformThread::IsCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

bool PlatformThread::IsIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.empty() && !m_running;
}

void PlatformThread::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_tasks.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_tasks.begin();
        if (first->first.first > Clock::now()) {
            // A copy: Clear() may erase the entry while this thread waits.
            const auto due = first->first.first;
            m_wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second);
        m_tasks.erase(first);
        m_running = true;
        lock.unlock();
        task();
        lock.lock();
        m_running = false;
        m_done.notify_all();
    }
}

} // namespace Sim
