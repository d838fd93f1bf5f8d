#include "ConfigManager/ImportExportFaceDB/FaceDBImportQueue.h"

#include <QSignalSpy>
#include <QtTest>

using Orlenta::FaceDBImportQueue;

namespace {

// Records the queue's platform requests.
class FakePort : public FaceDBImportQueue::Port
{
public:
    int StartImport(const FaceDBImportQueue::Task& task) override
    {
        starts.append(task.deviceId);
        return 0;
    }
    int StopImport(int64_t deviceId, int64_t handle) override
    {
        stops.append({deviceId, handle});
        return 0;
    }
    QList<int64_t> starts;
    QList<QPair<int64_t, int64_t>> stops;
};

QList<FaceDBImportQueue::Task> tasksFor(const QList<int64_t>& devices)
{
    QList<FaceDBImportQueue::Task> tasks;
    for (int64_t device : devices)
        tasks.append({device, QStringLiteral("2"), QStringLiteral("pw"), QStringLiteral("/f.bin")});
    return tasks;
}

// A device import run to its end: started, success, stop confirmed.
void completeImport(FaceDBImportQueue& queue, int64_t handle, int64_t device)
{
    queue.OnStarted(handle, device);
    queue.OnProgress(100, 2);
    queue.OnProgress(100, 6);
    queue.OnStopped();
}

} // namespace

class tst_FaceDBImportQueue : public QObject
{
    Q_OBJECT
private slots:
    void threeDevicesWithOneThatNeverStarts();
    void handleIsResetBetweenTasks();
    void lateStopAnswerKeepsTheNewTask();
    void operatorStopDuringThreeDevices();
    void stallWatchIsOnePerTask();
    void retryRestartsTheSameTask();
    void answersOfOtherDevicesAreIgnored();
    void startGivenUpBeforeItsAnswerIsStopped();
    void emptyQueueEndsAtOnce();
};

void tst_FaceDBImportQueue::threeDevicesWithOneThatNeverStarts()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(0);
    QSignalSpy failed(&queue, &FaceDBImportQueue::SignalStartFailed);
    QSignalSpy empty(&queue, &FaceDBImportQueue::SignalQueueEmpty);
    queue.Start(tasksFor({int64_t(1) << 40, 2, 3}));
    completeImport(queue, 11, int64_t(1) << 40);
    QCOMPARE(port.starts, (QList<int64_t>{int64_t(1) << 40, 2}));
    queue.OnStarted(-1, 2);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toLongLong(), 2LL);
    QCOMPARE(port.starts.last(), int64_t(3));
    completeImport(queue, 13, 3);
    QCOMPARE(empty.count(), 1);
    QVERIFY(!queue.IsImporting());
    // One stop per successful device, none for the one that never started.
    QCOMPARE(port.stops.size(), 2);
}

void tst_FaceDBImportQueue::handleIsResetBetweenTasks()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(0);
    queue.Start(tasksFor({1, 2}));
    completeImport(queue, 21, 1);
    QCOMPARE(queue.Handle(), int64_t(-1));
    // The second task was started without stopping the first task's handle again.
    QCOMPARE(port.stops, (QList<QPair<int64_t, int64_t>>{{1, 21}}));
    QCOMPARE(queue.PendingCount(), 1);
}

void tst_FaceDBImportQueue::lateStopAnswerKeepsTheNewTask()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(0);
    queue.Start(tasksFor({1, 1, 2}));
    queue.OnStarted(31, 1);
    queue.OnProgress(40, 4); // "import data error": the operator ends the task
    queue.OnOperatorEnd();
    QCOMPARE(port.starts.size(), 2);
    queue.OnStarted(32, 1);
    // The confirmation of the operator's stop arrives after the next task began.
    queue.OnStopped();
    QCOMPARE(queue.PendingCount(), 2);
    QCOMPARE(queue.Handle(), int64_t(32));
    QCOMPARE(port.starts.size(), 2);
}

void tst_FaceDBImportQueue::operatorStopDuringThreeDevices()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(0);
    QSignalSpy empty(&queue, &FaceDBImportQueue::SignalQueueEmpty);
    queue.Start(tasksFor({1, 2, 3}));
    for (int64_t device = 1; device <= 3; ++device) {
        QCOMPARE(port.starts.last(), device);
        queue.OnStarted(40 + device, device);
        queue.OnProgress(30, 1);
        queue.OnOperatorEnd();
        QCOMPARE(port.stops.last(), qMakePair(device, int64_t(40 + device)));
        queue.OnStopped(); // every confirmation is late here
    }
    QCOMPARE(port.starts.size(), 3);
    QCOMPARE(empty.count(), 1);
    QCOMPARE(empty.first().first().toBool(), true);
}

void tst_FaceDBImportQueue::stallWatchIsOnePerTask()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetStallMs(50);
    queue.SetPauseMs(0);
    QSignalSpy stalled(&queue, &FaceDBImportQueue::SignalStalled);
    queue.Start(tasksFor({1}));
    queue.OnStarted(51, 1);
    for (int i = 0; i < 5; ++i)
        queue.OnProgress(100, 1);
    QTRY_COMPARE(stalled.count(), 1);
    QVERIFY(!queue.IsStallWatchActive());
    // Moving on to the second phase ends the watch.
    queue.OnRetry();
    queue.OnStarted(52, 1);
    queue.OnProgress(100, 1);
    QVERIFY(queue.IsStallWatchActive());
    queue.OnProgress(10, 2);
    QVERIFY(!queue.IsStallWatchActive());
}

void tst_FaceDBImportQueue::retryRestartsTheSameTask()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(10);
    queue.Start(tasksFor({1, 2}));
    queue.OnStarted(61, 1);
    queue.OnProgress(100, 1);
    queue.OnRetry();
    QCOMPARE(port.stops.last(), qMakePair(int64_t(1), int64_t(61)));
    QTRY_COMPARE(port.starts, (QList<int64_t>{1, 1}));
    queue.OnStarted(62, 1);
    queue.OnStopped(); // the retry's stop confirmed late: nothing moves
    QCOMPARE(queue.PendingCount(), 2);
    completeImport(queue, 62, 1);
    QTRY_COMPARE(port.starts, (QList<int64_t>{1, 1, 2}));
}

void tst_FaceDBImportQueue::answersOfOtherDevicesAreIgnored()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.Start(tasksFor({1}));
    queue.OnStarted(71, 9);
    QCOMPARE(queue.Handle(), int64_t(-1));
    queue.OnStopped(); // nobody asked for a stop
    QCOMPARE(queue.PendingCount(), 1);
    queue.OnStarted(72, 1);
    QCOMPARE(queue.Handle(), int64_t(72));
}

void tst_FaceDBImportQueue::emptyQueueEndsAtOnce()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    QSignalSpy empty(&queue, &FaceDBImportQueue::SignalQueueEmpty);
    queue.Start({});
    QCOMPARE(empty.count(), 1);
    QVERIFY(port.starts.isEmpty());
    // The operator's OK on the finished dialog closes it even without a handle.
    queue.OnOperatorEnd();
    QCOMPARE(empty.count(), 2);
    QCOMPARE(empty.last().first().toBool(), true);
}

void tst_FaceDBImportQueue::startGivenUpBeforeItsAnswerIsStopped()
{
    FakePort port;
    FaceDBImportQueue queue(&port);
    queue.SetPauseMs(0);
    queue.Start(tasksFor({1, 2}));
    // The operator ends the first task before the device said it started.
    queue.OnOperatorEnd();
    QCOMPARE(port.starts, (QList<int64_t>{1, 2}));
    queue.OnStarted(81, 1);
    QCOMPARE(port.stops, (QList<QPair<int64_t, int64_t>>{{1, 81}}));
    QCOMPARE(queue.Handle(), int64_t(-1));
    queue.OnStopped(); // that stop's answer moves nothing
    queue.OnStarted(82, 2);
    QCOMPARE(queue.Handle(), int64_t(82));
    // A retry while the restart is unanswered: the old answer comes first and is stopped.
    queue.OnRetry();
    QCOMPARE(port.stops.last(), qMakePair(int64_t(2), int64_t(82)));
    queue.OnRetry();
    queue.OnStarted(84, 2);
    QCOMPARE(port.stops.last(), qMakePair(int64_t(2), int64_t(84)));
    queue.OnStarted(85, 2);
    QCOMPARE(queue.Handle(), int64_t(85));
}

QTEST_GUILESS_MAIN(tst_FaceDBImportQueue)
#include "tst_FaceDBImportQueue.moc"
