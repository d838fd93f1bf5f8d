#pragma once

#include <functional>
#include <memory>

namespace Orlenta {

/// The finished flag of an object that waits behind a wait dialog (RunWithWaitDialog), and the
/// guard that keeps its wait task from outliving it.
///
/// The owner clears the flag right before each wait (Clear), its answer handlers set it (Finish),
/// and its wait task blocks in Poll until the flag is set, the limit passes or the owner goes: the
/// destructor ends every Poll and returns once no task of this owner runs any more; a task that
/// had not started by then never calls the owner. Poll sleeps until something happens; it does not
/// spin. Clear also ends a Poll left over from an earlier wait, so it cannot take the new wait's
/// answer. Every operation is safe from any thread. Declare it as the owner's last member, so that
/// it goes first and no task still waits while the owner's other members go.
class RunWithWaitDialogState
{
public:
    RunWithWaitDialogState();
    ~RunWithWaitDialogState();

    RunWithWaitDialogState(const RunWithWaitDialogState&) = delete;
    RunWithWaitDialogState& operator=(const RunWithWaitDialogState&) = delete;

    void Clear();
    void Finish();
    bool IsFinished() const;

    /// Waits until the flag is set (then clears it and answers true), or until limitMs has passed
    /// (shortened by the kit's wait-dialog watcher when a test asks so), a later Clear starts
    /// another wait, or the owner goes (answers false; the flag stays as it is).
    bool Poll(int limitMs);

    /// task wrapped so that it runs only while the owner lives, and the owner waits for it. The
    /// task belongs to the wait begun by the last Clear before Guard: its Poll ends, answering
    /// false, once a later wait begins, even when the task starts only after that.
    std::function<void()> Guard(std::function<void()> task) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace Orlenta
