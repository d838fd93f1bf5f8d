/*
 * Checks that answers posted to the simulated intelligent interface reach registered callbacks in
 * order, off the test's thread, and with faults applied by message type. The answer helper queues
 * a job with PostAnswer, the job calls Deliver, and record stores type and result in a Seen.
 * WaitIdle has to return before a test reads that Seen, as the reads take no lock.
 */
#include <Sim/SimHalvikIntelligent.h>

#include <QtTest>

#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Seen
{
    std::mutex mutex;
    std::vector<std::pair<uint32_t, int>> answers; // type, result
    bool onPlatformThread = true;
    // Has to be set before the first answer if onPlatformThread is to be checked. A default id
    // matches no running thread, so leaving it unset keeps the flag true.
    std::thread::id testThread;
};

int record(int, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* seen = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->answers.push_back({message->messageType, message->result});
    seen->onPlatformThread &= std::this_thread::get_id() != seen->testThread;
    return 0;
}

/// Posts one answer of the type, as a request handler does.
void answer(Sim::SimHalvikIntelligent& sim, uint32_t type)
{
    // The job runs later on another thread, so type is captured by value while sim must outlive
    // the queue. The message lives only until Deliver returns.
    sim.PostAnswer([&sim, type] {
        Halvik::HalvikCBMessage message{};
        message.messageType = type;
        message.deviceId = 7;
        sim.Deliver(&message);
    });
}

} // namespace

class tst_SimHalvikIntelligent : public QObject
{
    Q_OBJECT

private slots:
    void answersReachCallbacksOnThePlatformThread();
    void scriptedFaultsApplyPerMessageType();
};

void tst_SimHalvikIntelligent::answersReachCallbacksOnThePlatformThread()
{
    Sim::SimHalvikIntelligent sim;
    Seen seen;
    seen.testThread = std::this_thread::get_id();
    QCOMPARE(sim.RegisterCallback(record, &seen), 0);
    answer(sim, 513);
    answer(sim, 515);
    QVERIFY(sim.WaitIdle(5000));
    QCOMPARE(seen.answers.size(), size_t(2));
    QCOMPARE(seen.answers[0].first, 513u);
    QCOMPARE(seen.answers[1].first, 515u);
    QVERIFY(seen.onPlatformThread);
    QCOMPARE(sim.DeliveredCount(515), 1);
    QCOMPARE(sim.UnregisterCallback(record, &seen), 0);
}

void tst_SimHalvikIntelligent::scriptedFaultsApplyPerMessageType()
{
    Sim::SimHalvikIntelligent sim;
    Seen seen;
    QCOMPARE(sim.RegisterCallback(record, &seen), 0);
    // Takes away just one message of the type: the first 513 is lost and the second arrives with
    // result 0. The -3 touches 515 alone.
    sim.DropNext(513);
    sim.SetResult(515, -3);
    answer(sim, 513);
    answer(sim, 513);
    answer(sim, 515);
    QVERIFY(sim.WaitIdle(5000));
    QCOMPARE(sim.DroppedCount(513), 1);
    QCOMPARE(seen.answers.size(), size_t(2));
    QCOMPARE(seen.answers[0], std::make_pair(513u, 0));
    QCOMPARE(seen.answers[1], std::make_pair(515u, -3));

    sim.ClearFaults();
    sim.SetRefuseRegistration(true);
    // A fresh user makes a new pair, so the -1 comes from the refusal. The old pair can still be
    // removed while new ones are refused.
    Seen other;
    QCOMPARE(sim.RegisterCallback(record, &other), -1);
    QCOMPARE(sim.UnregisterCallback(record, &seen), 0);
}

QTEST_GUILESS_MAIN(tst_SimHalvikIntelligent)
#include "tst_SimHalvikIntelligent.moc"
