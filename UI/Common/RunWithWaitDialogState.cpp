#include "Common/RunWithWaitDialogState.h"

#include <ZtGUI/ZtSingleton.h>
#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Orlenta {
namespace {

// The wait a guarded task belongs to, fixed when the task was made: a task the thread pool starts
// late must not take up a wait begun after its own (it would take that wait's answer and leave
// the wait's own task to sit out the limit).
thread_local bool t_guarded = false;
thread_local uint64_t t_guardedWait = 0;

} // namespace

struct RunWithWaitDialogState::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    bool ownerGone = false;
    uint64_t wait = 0; ///< counts Clear calls
    int running = 0;   ///< tasks between entry and exit
};

RunWithWaitDialogState::RunWithWaitDialogState() : m_shared(std::make_shared<Shared>()) {}

RunWithWaitDialogState::~RunWithWaitDialogState()
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->ownerGone = true;
    m_shared->changed.notify_all();
    m_shared->changed.wait(lock, [this] { return m_shared->running == 0; });
}

void RunWithWaitDialogState::Clear()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->finished = false;
    ++m_shared->wait;
    m_shared->changed.notify_all();
}

void RunWithWaitDialogState::Finish()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->finished = true;
    m_shared->changed.notify_all();
}

bool RunWithWaitDialogState::IsFinished() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->finished;
}

bool RunWithWaitDialogState::Poll(int limitMs)
{
    const int limit = ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance()->Limit(limitMs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    const uint64_t wait = t_guarded ? t_guardedWait : s.wait;
    for (;;) {
        if (s.ownerGone || s.wait != wait)
            return false;
        if (s.finished) {
            s.finished = false;
            return true;
        }
        if (s.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            const bool seen = s.finished && !s.ownerGone && s.wait == wait;
            if (seen)
                s.finished = false;
            return seen;
        }
    }
}

std::function<void()> RunWithWaitDialogState::Guard(std::function<void()> task) const
{
    std::shared_ptr<Shared> shared = m_shared;
    uint64_t wait = 0;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        wait = shared->wait;
    }
    return [shared, wait, task = std::move(task)] {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->ownerGone)
                return;
            ++shared->running;
        }
        t_guarded = true;
        t_guardedWait = wait;
        task();
        t_guarded = false;
        std::lock_guard<std::mutex> lock(shared->mutex);
        --shared->running;
        shared->changed.notify_all();
    };
}

} // namespace Orlenta
