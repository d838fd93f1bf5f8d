/*
 * Runs posted tasks and an optional periodic tick one at a time on a single worker thread. Callers
 * queue work under m_mutex and signal m_changed; the worker picks a job under the lock, runs it
 * unlocked, then signals the same condition so that waiters can see the queue drain. Destruction
 * lets a running task finish and drops those still queued.
 */
#include <Sim/SimServiceThread.h>

namespace Sim {

SimServiceThread::SimServiceThread(Task tick, int periodMs)
    : m_tick(std::move(tick)), m_period(periodMs)
{
    m_thread = std::thread(&SimServiceThread::run, this);
}

SimServiceThread::~SimServiceThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SimServiceThread::Post(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_changed.notify_all();
}

void SimServiceThread::SetPeriod(int periodMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_period = std::chrono::milliseconds(periodMs);
    }
    m_changed.notify_all();
}

void SimServiceThread::Flush()
{
    // A task that flushed its own thread would wait for itself, since m_running stays true until
    // it returns.
    if (IsCurrent())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stop || (m_tasks.empty() && !m_running); });
}

bool SimServiceThread::IsCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void SimServiceThread::run()
{
    auto nextTick = std::chrono::steady_clock::now() + m_period;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        const auto now = std::chrono::steady_clock::now();
        Task task;
        if (m_tick && now >= nextTick) {
            task = m_tick;
            // Counted from now, not from the missed deadline: with a period of 40 ms, a tick due
            // at 100 but run at 130 puts the next at 170, so late ticks are not made up.
            nextTick = now + m_period;
        } else if (!m_tasks.empty()) {
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        } else {
            const auto ready = [&] { return m_stop || !m_tasks.empty(); };
            if (m_tick)
                m_changed.wait_until(lock, nextTick, ready);
            else
                m_changed.wait(lock, ready);
            continue;
        }
        m_running = true;
        // Unlocked so that the task can itself call Post or SetPeriod, which take m_mutex.
        lock.unlock();
        task();
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

} // namespace Sim
