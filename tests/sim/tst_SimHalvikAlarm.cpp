/*
 * Drives the simulated alarm interface through registering, sending, faults and removal, and
 * checks what the registered callbacks see. A test builds alarms with alarmOf, passes them to
 * Send, and record notes each delivery in a Seen that the test reads once WaitIdle returns. The
 * blocking and self-removing callbacks replace record where the timing of UnregisterCallback
 * matters. The last test needs no callback: it binds an alarm to a message block directly and
 * follows the pointers and offsets inside.
 */
#include <Sim/FaceAlarm.h>
#include <Sim/SimHalvikSdk.h>

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// What one registered callback saw: per message the callback's tag, the alarm's object id, the
/// result code, and whether block and buffer were what the alarm holds.
struct Seen
{
    // With several lanes record can run on more than one thread at a time. The tests read the
    // lists without this lock, which holds only because WaitIdle has returned first.
    std::mutex mutex;
    std::vector<QPair<int, int>> calls; // tag, object id
    std::vector<int> results;
    bool pointersOk = true;
};

struct Listener
{
    int tag = 0;
    Seen* seen = nullptr;
};

// The casts hold for detection alarms sent to a pair registered with a Listener as user.
// Registering it with another pointer works only as long as no message is delivered.
int record(int handle, const Halvik::HalvikCBMessage* message, void* user)
{
    auto* listener = static_cast<Listener*>(user);
    const auto* alarm = reinterpret_cast<const Halvik::HalvikAlarmMessage*>(message);
    const auto* info = static_cast<const Halvik::HalvikFaceDetectInfo*>(alarm->alarmInfo);
    std::lock_guard<std::mutex> lock(listener->seen->mutex);
    // An alarm without a block is noted as object id -1, so it still shows up in the order of
    // calls.
    listener->seen->calls.push_back({listener->tag, info ? info->objectId : -1});
    listener->seen->results.push_back(message->result);
    // The &= makes one bad message stick for the rest of the test. The order of the && terms
    // matters: pointer and size are checked before four bytes are read from the buffer.
    listener->seen->pointersOk &= handle == Sim::SimHalvikAlarm::kHandle &&
                                  message->messageType == Halvik::kHalvikAlarmMessage &&
                                  alarm->pictureBuffer && alarm->pictureBufferSize == 4 &&
                                  QByteArray(alarm->pictureBuffer, 4) == "JPEG";
    return 0;
}

// The picture must stay the four bytes that record compares with, or pointersOk turns false in
// tests that have nothing to do with pictures.
Sim::FaceAlarm alarmOf(const QByteArray& camera, int objectId)
{
    Sim::FaceAlarm alarm = Sim::FaceAlarm::Detection(camera);
    alarm.Detect()->objectId = objectId;
    alarm.SetDetectPicture(Halvik::kHalvikPictureFace, "JPEG");
    return alarm;
}

} // namespace

class tst_SimHalvikAlarm : public QObject
{
    Q_OBJECT

private slots:
    void functionInterfaces();
    void registration_data();
    void registration();
    void everyCallbackInOrder();
    void devicesKeepTheirOrderAcrossLanes();
    void faults();
    void unregisterWaitsForTheCallInFlight();
    void callbackMayUnregisterItself();
    void boundMessage();
};

void tst_SimHalvikAlarm::functionInterfaces()
{
    Sim::SimHalvikSdk sdk;
    // The cast to the base gives both sides of QCOMPARE one type, and compares the same base
    // address that the lookup returns.
    QCOMPARE(sdk.GetFuncInterface(Halvik::HalvikFuncAlarm),
             static_cast<Halvik::IHalvikFuncBase*>(sdk.Alarm()));
    QCOMPARE(sdk.GetFuncInterface(Halvik::HalvikFuncIntelligent),
             static_cast<Halvik::IHalvikFuncBase*>(sdk.Intelligent()));
    // The lookup yields only a base pointer, so the dynamic_cast shows that the object behind it
    // really has the derived interface.
    QVERIFY(dynamic_cast<Halvik::IHalvikAlarm*>(sdk.GetFuncInterface(Halvik::HalvikFuncAlarm)));
    QVERIFY(dynamic_cast<Halvik::IHalvikIntelligent*>(
        sdk.GetFuncInterface(Halvik::HalvikFuncIntelligent)));
    QCOMPARE(sdk.GetFuncInterface(5), nullptr);
    // Withdrawing one interface must leave the other on offer.
    sdk.SetFuncInterfaceOffered(Halvik::HalvikFuncAlarm, false);
    QCOMPARE(sdk.GetFuncInterface(Halvik::HalvikFuncAlarm), nullptr);
    QVERIFY(sdk.GetFuncInterface(Halvik::HalvikFuncIntelligent));
}

void tst_SimHalvikAlarm::registration_data()
{
    QTest::addColumn<bool>("intelligent");
    QTest::newRow("alarm interface") << false;
    QTest::newRow("intelligent interface") << true;
}

void tst_SimHalvikAlarm::registration()
{
    QFETCH(bool, intelligent);
    Sim::SimHalvikSdk sdk;
    Halvik::IHalvikFuncBase* api = sdk.GetFuncInterface(intelligent ? 6 : 7);
    // Only the address of this int matters, as the second half of the registered pair. No alarm is
    // sent here, so record never treats it as a Listener.
    int user = 0;
    QCOMPARE(api->RegisterCallback(nullptr, &user), -1);
    QCOMPARE(api->RegisterCallback(&record, &user), 0);
    // The same function with the same user is a duplicate and gets -1. After removal the pair is
    // unknown, so a second removal fails as well.
    QCOMPARE(api->RegisterCallback(&record, &user), -1);
    QCOMPARE(api->UnregisterCallback(&record, &user), 0);
    QCOMPARE(api->UnregisterCallback(&record, &user), -1);
    if (!intelligent) {
        // The pair was removed above, so this -1 can only come from the refusal and not from a
        // duplicate.
        sdk.Alarm()->SetRefuseRegistration(true);
        QCOMPARE(api->RegisterCallback(&record, &user), -1);
        QCOMPARE(sdk.Alarm()->CallbackCount(), 0);
    }
}

void tst_SimHalvikAlarm::everyCallbackInOrder()
{
    Sim::SimHalvikAlarm alarm;
    Seen seen;
    Listener first{1, &seen};
    // The same function is accepted twice because the user pointer differs.
    Listener second{2, &seen};
    QCOMPARE(alarm.RegisterCallback(&record, &first), 0);
    QCOMPARE(alarm.RegisterCallback(&record, &second), 0);
    for (int i = 1; i <= 5; ++i)
        alarm.Send(alarmOf("1001$1$0$0", i));
    QVERIFY(alarm.WaitIdle());
    // Both callbacks get alarm 1, in the order they registered, before either gets alarm 2. That
    // makes ten calls for five alarms, and DeliveredCount counts the alarms.
    const std::vector<QPair<int, int>> expected{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3},
                                                {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}};
    QCOMPARE(seen.calls, expected);
    QVERIFY(seen.pointersOk);
    QCOMPARE(alarm.DeliveredCount(), 5);
}

void tst_SimHalvikAlarm::devicesKeepTheirOrderAcrossLanes()
{
    Sim::SimHalvikAlarm alarm(3);
    QCOMPARE(alarm.LaneCount(), 3);
    Seen seen;
    Listener listener{1, &seen};
    alarm.RegisterCallback(&record, &listener);
    // Must stay at 1000 or below, since the object id packs device and index as device * 1000 + i.
    // Device 1 with index 5 gives 1005, which splits back into 1 and 5.
    const int perDevice = 200;
    for (int i = 0; i < perDevice; ++i) {
        for (int device = 0; device < 3; ++device)
            alarm.Send(alarmOf(QByteArray::number(1001 + device) + "$1$0$0", device * 1000 + i));
    }
    QVERIFY(alarm.WaitIdle());
    QCOMPARE(int(seen.calls.size()), 3 * perDevice);
    // The next index due per device. Alarms of different devices may mix freely, but a lost,
    // doubled or swapped alarm within one device breaks the count.
    int next[3] = {0, 0, 0};
    for (const auto& call : seen.calls) {
        const int device = call.second / 1000;
        QCOMPARE(call.second % 1000, next[device]++);
    }
}

void tst_SimHalvikAlarm::faults()
{
    Sim::SimHalvikAlarm alarm;
    Seen seen;
    Listener listener{1, &seen};
    alarm.RegisterCallback(&record, &listener);
    alarm.DropNext(2);
    alarm.Send(alarmOf("1$1$0$0", 1));
    alarm.Send(alarmOf("1$1$0$0", 2));
    // Nothing waits between Send and the reset to 0, yet alarm 3 must arrive with -17. The result
    // therefore has to be fixed when the alarm is sent, not when it is delivered.
    alarm.SetResult(-17);
    alarm.Send(alarmOf("1$1$0$0", 3));
    alarm.SetResult(0);
    // A delayed alarm is not overtaken by the ones sent after it.
    alarm.SetDelay(80);
    alarm.Send(alarmOf("1$1$0$0", 4));
    alarm.SetDelay(0);
    alarm.Send(alarmOf("1$1$0$0", 5));
    QVERIFY(alarm.WaitIdle());
    const std::vector<QPair<int, int>> expected{{1, 3}, {1, 4}, {1, 5}};
    QCOMPARE(seen.calls, expected);
    QCOMPARE(seen.results, (std::vector<int>{-17, 0, 0}));
    QCOMPARE(alarm.DroppedCount(), 2);
    QCOMPARE(alarm.DeliveredCount(), 3);
}

namespace {

// Holds a callback in flight: entered tells the test that the call has begun, release lets it go
// on, and finished is set as its last act.
struct Blocking
{
    QSemaphore entered;
    QSemaphore release;
    std::atomic<bool> finished{false};
};

int block(int, const Halvik::HalvikCBMessage*, void* user)
{
    auto* b = static_cast<Blocking*>(user);
    b->entered.release();
    b->release.acquire();
    b->finished = true;
    return 0;
}

struct SelfRemoving
{
    Sim::SimHalvikAlarm* alarm = nullptr;
    std::atomic<int> calls{0};
    // Starts at 1 so that a 0 seen later proves the removal ran and succeeded.
    std::atomic<int> answer{1};
};

int removeSelf(int, const Halvik::HalvikCBMessage*, void* user)
{
    auto* s = static_cast<SelfRemoving*>(user);
    ++s->calls;
    // Runs inside the call that is being delivered. A removal that waited here for the call in
    // flight would wait for itself, so it has to return at once with 0.
    s->answer = s->alarm->UnregisterCallback(&removeSelf, s);
    return 0;
}

} // namespace

void tst_SimHalvikAlarm::unregisterWaitsForTheCallInFlight()
{
    Sim::SimHalvikAlarm alarm;
    Blocking blocking;
    alarm.RegisterCallback(&block, &blocking);
    alarm.Send(alarmOf("1$1$0$0", 1));
    // Without this wait the removal could come before the delivery and would have nothing to wait
    // for.
    QVERIFY(blocking.entered.tryAcquire(1, 10000));
    QSemaphore returned;
    std::atomic<bool> finishedWhenReturned{false};
    std::thread remover([&] {
        alarm.UnregisterCallback(&block, &blocking);
        // Read right after the removal returns and before the test is told, so it records whether
        // the callback had ended by then.
        finishedWhenReturned = blocking.finished.load();
        returned.release();
    });
    // The callback is still held, so the removal must not have returned after 100 ms.
    QVERIFY(!returned.tryAcquire(1, 100));
    blocking.release.release();
    QVERIFY(returned.tryAcquire(1, 10000));
    remover.join();
    QVERIFY(finishedWhenReturned);
    // Nothing reaches a removed pair.
    alarm.Send(alarmOf("1$1$0$0", 2));
    QVERIFY(alarm.WaitIdle());
    // The first call's permit was taken above, so a permit here would mean a second call.
    QVERIFY(!blocking.entered.tryAcquire(1, 0));
}

void tst_SimHalvikAlarm::callbackMayUnregisterItself()
{
    Sim::SimHalvikAlarm alarm;
    SelfRemoving self;
    self.alarm = &alarm;
    alarm.RegisterCallback(&removeSelf, &self);
    alarm.Send(alarmOf("1$1$0$0", 1));
    // Sent without waiting for the first, so it may already be queued when the pair goes. It must
    // still not reach the callback.
    alarm.Send(alarmOf("1$1$0$0", 2));
    QVERIFY(alarm.WaitIdle());
    QCOMPARE(self.calls.load(), 1);
    QCOMPARE(self.answer.load(), 0);
    QCOMPARE(alarm.CallbackCount(), 0);
}

void tst_SimHalvikAlarm::boundMessage()
{
    // The device id is 2 to the power 32, which a 32-bit field would cut to 0.
    Sim::FaceAlarm alarm = Sim::FaceAlarm::Recognition("4294967296$1$0$3");
    alarm.SetFacePicture("FACE");
    alarm.SetScenePicture("SCENE!");
    Sim::FaceAlarmCandidate candidate;
    candidate.name = QString::fromUtf8("李娜");
    candidate.library = QStringLiteral("VIP");
    candidate.pictures = {"LIB1", "LIBRARY2"};
    QCOMPARE(alarm.AddCandidate(candidate), 0);
    // A null library must come out as a null groupName, not as a pointer to empty text.
    candidate.library = QString();
    QCOMPARE(alarm.AddCandidate(candidate), 1);
    alarm.SetRuleTag("custom-7");
    // A copy keeps working after the original is gone.
    auto original = std::make_unique<Sim::FaceAlarm>(alarm);
    // The original is destroyed before Bind, so a copy that still pointed into it would be caught
    // here.
    const Sim::FaceAlarm copy = *original;
    original.reset();

    Halvik::HalvikAlarmMessage message;
    copy.Bind(&message);
    QCOMPARE(message.head.messageType, Halvik::kHalvikAlarmMessage);
    QCOMPARE(message.head.deviceId, int64_t(4294967296LL));
    QCOMPARE(message.alarmType, Halvik::kHalvikAlarmFaceRecog);
    QCOMPARE(QByteArray(message.cameraId), QByteArray("4294967296$1$0$3"));
    QCOMPARE(QByteArray(message.ruleTag), QByteArray("custom-7"));
    // FACE is 4 bytes, SCENE! is 6, and each of the two candidates brings LIB1 and LIBRARY2 with 4
    // and 8, which makes 34.
    QCOMPARE(message.pictureBufferSize, uint32_t(4 + 6 + 2 * (4 + 8)));
    const auto* info = static_cast<const Halvik::HalvikFaceRecogInfo*>(message.alarmInfo);
    QCOMPARE(info->channel, 3);
    QCOMPARE(info->candidateCount, 2);
    QCOMPARE(info->hasScenePicture, 1);
    // Pictures are found by offset and length in the one shared buffer, not by pointers of their
    // own.
    auto slice = [&](const Halvik::HalvikFacePicInfo& p) {
        return QByteArray(message.pictureBuffer + p.dwOffSet, int(p.dwFileLenth));
    };
    QCOMPARE(slice(info->facePicture), QByteArray("FACE"));
    QCOMPARE(slice(info->scenePicture), QByteArray("SCENE!"));
    QCOMPARE(info->candidates[0].pictureCount, uint16_t(2));
    QCOMPARE(slice(info->candidates[0].pictures[1]), QByteArray("LIBRARY2"));
    QCOMPARE(QByteArray(info->candidates[0].groupName), QByteArray("VIP"));
    QCOMPARE(info->candidates[1].groupName, nullptr);
    QCOMPARE(QByteArray(info->candidates[0].name), Sim::FaceAlarm::ToDeviceText(candidate.name));

    alarm.SetBufferMissing(true);
    alarm.SetBlockMissing(true);
    // The size is reported as set, 1048576, even though the buffer pointer is null. Rebinding the
    // same message also has to overwrite the pointers from before.
    alarm.SetBufferSize(1 << 20);
    alarm.Bind(&message);
    QCOMPARE(message.pictureBuffer, nullptr);
    QCOMPARE(message.alarmInfo, nullptr);
    QCOMPARE(message.pictureBufferSize, uint32_t(1 << 20));
}

// The test class is declared in this source file, so its moc output has to be included at the end.
QTEST_MAIN(tst_SimHalvikAlarm)
#include "tst_SimHalvikAlarm.moc"
