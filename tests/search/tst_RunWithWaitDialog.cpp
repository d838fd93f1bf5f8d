#include "Common/RunWithWaitDialog.h"

#include <ZtGUI/ZtWaitDialogWatcher.h>

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using Orlenta::RunWithWaitDialog;
using Orlenta::RunWithWaitDialogState;

namespace {

ZtGUI::ZtWaitDialogWatcher* watcher()
{
    return ZtGUI::ZtSingleton<ZtGUI::ZtWaitDialogWatcher>::Instance();
}

std::atomic<int> g_tasksEntered{0};
std::atomic<int> g_tasksLeft{0};

/// A page that waits for an answer the way the search pages do.
class Waiter : public QWidget
{
public:
    RunWithWaitDialogState& WaitState() { return m_wait; }

    int StartWait()
    {
        m_wait.Clear();
        return RunWithWaitDialog(this, &Waiter::WaitFinished, this);
    }
    void WaitFinished()
    {
        ++g_tasksEntered;
        m_answered = m_wait.Poll(120000);
        ++g_tasksLeft;
    }
    bool Answered() const { return m_answered; }

private:
    std::atomic<bool> m_answered{false};
    RunWithWaitDialogState m_wait;
};

/// Closes the wait dialog from outside once it is up, as a host window closing would.
void closeDialogWhenShown()
{
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(watcher()->CurrentDialog());
        watcher()->CurrentDialog()->done(0);
    });
}

} // namespace

class tst_RunWithWaitDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { watcher()->SetLimitOverride(0); }

    void answerWhileTheDialogIsUpEndsTheWait();
    void answerBeforeTheTaskStartsEndsItAtOnce();
    void noAnswerEndsAtTheLimit();
    void secondWaitIsNotEndedByTheFirstAnswer();
    void lateTaskLeavesALaterWaitItsAnswer();
    void ownerGoingStopsItsWaitingTask();
    void taskNotStartedWhenTheOwnerGoesNeverRuns();
};

void tst_RunWithWaitDialog::answerWhileTheDialogIsUpEndsTheWait()
{
    Waiter waiter;
    QTimer::singleShot(30, [&] {
        QVERIFY(watcher()->CurrentDialog());
        waiter.WaitState().Finish();
    });
    QCOMPARE(waiter.StartWait(), int(QDialog::Accepted));
    QTRY_VERIFY(waiter.Answered());
    QVERIFY(!waiter.WaitState().IsFinished()); // the task cleared the flag it saw
    QCOMPARE(watcher()->OpenDialogCount(), 0);
}

void tst_RunWithWaitDialog::answerBeforeTheTaskStartsEndsItAtOnce()
{
    Waiter waiter;
    waiter.WaitState().Clear();
    waiter.WaitState().Finish();
    QElapsedTimer timer;
    timer.start();
    RunWithWaitDialog(&waiter, &Waiter::WaitFinished, &waiter);
    QTRY_VERIFY(waiter.Answered());
    QVERIFY(timer.elapsed() < 60000);
}

void tst_RunWithWaitDialog::noAnswerEndsAtTheLimit()
{
    watcher()->SetLimitOverride(200);
    Waiter waiter;
    QElapsedTimer timer;
    timer.start();
    waiter.StartWait();
    QVERIFY(timer.elapsed() >= 190);
    QVERIFY(!waiter.Answered());
}

void tst_RunWithWaitDialog::secondWaitIsNotEndedByTheFirstAnswer()
{
    Waiter waiter;
    QTimer::singleShot(10, [&] { waiter.WaitState().Finish(); });
    waiter.StartWait();
    QTRY_VERIFY(waiter.Answered());

    watcher()->SetLimitOverride(200);
    QElapsedTimer timer;
    timer.start();
    waiter.StartWait();
    QVERIFY(timer.elapsed() >= 190);
    QVERIFY(!waiter.Answered());
}

void tst_RunWithWaitDialog::lateTaskLeavesALaterWaitItsAnswer()
{
    // An answer sets off a second wait before the pool has started the first wait's task: that
    // task, started late, must not take the second wait's answer.
    RunWithWaitDialogState state;
    state.Clear();
    bool lateAnswered = true;
    const std::function<void()> late = state.Guard([&] { lateAnswered = state.Poll(60000); });
    state.Clear();
    state.Finish();
    std::thread first(late);
    first.join();
    QVERIFY(!lateAnswered);
    bool ownAnswered = false;
    state.Guard([&] { ownAnswered = state.Poll(100); })();
    QVERIFY(ownAnswered);
}

void tst_RunWithWaitDialog::ownerGoingStopsItsWaitingTask()
{
    const int left = g_tasksLeft;
    auto* waiter = new Waiter;
    closeDialogWhenShown();
    QCOMPARE(waiter->StartWait(), 0);
    // The dialog is gone but the task still waits out its 120 s; the owner goes now.
    QTRY_COMPARE(g_tasksEntered.load(), left + 1);
    QCOMPARE(g_tasksLeft.load(), left);
    QElapsedTimer timer;
    timer.start();
    delete waiter;
    QCOMPARE(g_tasksLeft.load(), left + 1);
    QVERIFY(timer.elapsed() < 60000);
}

void tst_RunWithWaitDialog::taskNotStartedWhenTheOwnerGoesNeverRuns()
{
    // Keep every pool thread busy, so the wait task stays queued.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore started;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        QtConcurrent::run(pool, [&] {
            started.release();
            release.acquire();
        });
    }
    QVERIFY(started.tryAcquire(threads, 60000));
    const int entered = g_tasksEntered;
    auto* waiter = new Waiter;
    closeDialogWhenShown();
    waiter->StartWait();
    delete waiter;
    release.release(threads);
    pool->waitForDone(60000);
    QCOMPARE(g_tasksEntered.load(), entered);
}

QTEST_MAIN(tst_RunWithWaitDialog)
#include "tst_RunWithWaitDialog.moc"
