/*
 * Runs the simulated stream, talk, render, capture store and rule services of a site and checks
 * their return values against what they report afterwards. Each test builds its own SimSite, calls
 * a service, and then waits with WaitForReports, WaitIdle or a QTRY macro where the outcome
 * arrives through a listener or callback. Return values mostly tell whether a request was taken,
 * while the recorders and callbacks below catch how it ended. The capture store test works without
 * waiting, on return codes and the files left on disk.
 */
#include "SiteBuilders.h"

#include <Halvik/HalvikIvsRuleMessage.h>
#include <Pelm/ICaptureStore.h>
#include <Sim/SimSite.h>

#include <QWidget>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>

using Sim::SimRealStreamService;
using Sim::SimRenderService;

namespace {

/// Records every report of the live-stream client as "<report> <session>".
class StreamRecorder : public Pelm::IRealStreamListener
{
public:
    int OnGetStreamResult(int result, long session, void*) override
    {
        return add(QStringLiteral("get %1 %2").arg(result).arg(session));
    }
    int OnCloseStreamResult(int, long session, void*) override
    {
        return add(QStringLiteral("close %1").arg(session));
    }
    int OnStreamRunState(int result, long session, void*) override
    {
        return add(QStringLiteral("run %1 %2").arg(result).arg(session));
    }
    int OnReGetStreamResult(int, long oldSession, long newSession, void*) override
    {
        return add(QStringLiteral("reget %1 %2").arg(oldSession).arg(newSession));
    }
    int OnFirstStreamData(int result, long session, void*) override
    {
        return add(QStringLiteral("first %1 %2").arg(result).arg(session));
    }
    int OnStreamNotify(long session, void*) override
    {
        return add(QStringLiteral("notify %1").arg(session));
    }
    int OnStreamTimeOut(long session, void*) override
    {
        return add(QStringLiteral("timeout %1").arg(session));
    }
    int OnOpenFailed(int code, long session) override
    {
        return add(QStringLiteral("failed %1 %2").arg(code).arg(session));
    }
    // Returns a copy taken under the lock, so a test can look at it while further reports come in.
    QStringList Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    // Shared by the listener methods, which makes each of them answer 0 to the service.
    int add(const QString& report)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports << report;
        return 0;
    }
    std::mutex m_mutex;
    QStringList m_reports;
};

// Stores session and text as one value, such as "7:rules of ...". The length bounds the text, so
// the data needs no closing zero. The user must be a QByteArray, and it is written without a lock,
// so read it only once the service is idle.
int ruleCallback(int, const Halvik::HalvikCBMessage* message, void* user)
{
    const auto* rules = reinterpret_cast<const Halvik::HalvikIvsRuleMessage*>(message);
    *static_cast<QByteArray*>(user) =
        QByteArray::number(rules->session) + ":" +
        QByteArray(static_cast<const char*>(rules->ruleData), rules->ruleLength);
    return 0;
}

// Turns a capture message into one number: the picture length on success, -1 on failure. Other
// categories are skipped, so 0 keeps meaning that no answer has come.
int captureCallback(const Pelm::RenderMessage* message, void* user)
{
    if (message->category == Pelm::RenderMessageCategoryCapture)
        *static_cast<std::atomic<int>*>(user) = message->result == 0 ? message->length : -1;
    return 0;
}

} // namespace

/// The simulated media services the play engine runs against.
class tst_SimLiveServices : public QObject
{
    Q_OBJECT

private slots:
    void everyListenerHearsEverySession();
    void offlineDeviceClosesItsSessions();
    void talkIsOneAtATime();
    void captureIntoTheCallersBuffer();
    void captureStoreAnswers();
    void ruleRequestsAreAnswered();
};

void tst_SimLiveServices::everyListenerHearsEverySession()
{
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    SimRealStreamService* stream = site.RealStreamService();
    StreamRecorder first;
    StreamRecorder second;
    QCOMPARE(stream->AddListener(&first, nullptr), 0);
    QCOMPARE(stream->AddListener(&second, nullptr), 0);
    QCOMPARE(stream->AddListener(&second, nullptr), -1);
    QCOMPARE(stream->OpenStream("1001$1$0$0", 1, nullptr, nullptr, nullptr, -1, -1), 1);
    // Applies to the next open only. That call still returns session 2, and the failure follows as
    // a report.
    stream->SetNextOpen(SimRealStreamService::OpenFails, 18);
    QCOMPARE(stream->OpenStream("1001$1$0$1", 2, nullptr, nullptr, nullptr, -1, -1), 2);
    // The camera id has three parts instead of four. It is turned down at once, uses up no session
    // and leaves nothing in the reports.
    QCOMPARE(stream->OpenStream("1001$1$0", 1, nullptr, nullptr, nullptr, -1, -1), -1);
    stream->WaitForReports();
    // Session 1 opens fully with notify, get and first data. Session 2 gets its notify and then
    // the failure with code 18. Both listeners must see the same order.
    const QStringList expected{"notify 1", "get 0 1", "first 0 1", "notify 2", "failed 18 2"};
    QCOMPARE(first.Reports(), expected);
    QCOMPARE(second.Reports(), expected);
    QCOMPARE(stream->CloseStream(1), 0);
    QCOMPARE(stream->CloseStream(1), -1);
    // The recorders are declared after the site and so destroyed before it. They have to be
    // removed first, or the service would keep pointers to dead objects.
    QCOMPARE(stream->RemoveListener(&first, nullptr), 0);
    QCOMPARE(stream->RemoveListener(&second, nullptr), 0);
}

void tst_SimLiveServices::offlineDeviceClosesItsSessions()
{
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    SimRealStreamService* stream = site.RealStreamService();
    StreamRecorder recorder;
    stream->AddListener(&recorder, nullptr);
    const int gate = stream->OpenStream("1001$1$0$0", 1, nullptr, nullptr, nullptr, -1, -1);
    const int yard = stream->OpenStream("1002$1$0$0", 1, nullptr, nullptr, nullptr, -1, -1);
    stream->WaitForReports();
    site.DeviceManager()->SetDeviceOnline(1001, false);
    stream->WaitForReports();
    // QStringList::contains compares whole entries, so "run -1 1" would not match a report for
    // session 12.
    QVERIFY(recorder.Reports().contains(QString("run -1 %1").arg(gate)));
    QVERIFY(!recorder.Reports().contains(QString("run -1 %1").arg(yard)));
    // Only the yard session is left. This has to be checked before the gate is opened again below.
    QCOMPARE(stream->OpenSessionCount(), 1);
    // Opening a camera of an offline device still hands out a session. The failure arrives later
    // as a get report with result 4.
    const int again = stream->OpenStream("1001$1$0$0", 1, nullptr, nullptr, nullptr, -1, -1);
    stream->WaitForReports();
    QVERIFY(recorder.Reports().contains(QString("get 4 %1").arg(again)));
    stream->RemoveListener(&recorder, nullptr);
}

void tst_SimLiveServices::talkIsOneAtATime()
{
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    Sim::SimTalkStreamService* talk = site.TalkStreamService();
    QCOMPARE(talk->StartTalk("1001$1$0$0", 1, nullptr, nullptr, 0), 1);
    // Another channel is asked for, yet the answer is busy, since one running talk blocks the
    // whole service.
    QCOMPARE(talk->StartTalk("1001$1$0$1", 1, nullptr, nullptr, 0),
             Pelm::ITalkStreamService::kTalkBusy);
    QCOMPARE(talk->StopTalk("1001$1$0$0", 2), 0);
    talk->RefuseNextStart(-5);
    QCOMPARE(talk->StartTalk("1001$1$0$1", 1, nullptr, nullptr, 0), -5);
    // The refusal covered one start only. Neither it nor the busy answer used up a number, so this
    // talk is the second.
    QCOMPARE(talk->StartTalk("1001$1$0$1", 1, nullptr, nullptr, 0), 2);
    talk->WaitForReports();
    QCOMPARE(talk->GetTalkState(), 0);
}

void tst_SimLiveServices::captureIntoTheCallersBuffer()
{
    // A live camera on a render port of a shown window, as the play engine opens one.
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    SimRenderService* render = site.RenderService();
    // Declared after the site, so the window is destroyed while the render service still exists.
    QWidget window;
    window.resize(320, 240);
    window.show();
    int port = 0;
    QCOMPARE(render->GetFreePort(1, window.winId(), &port), 0);
    const int session = site.RealStreamService()->OpenStream("1001$1$0$0", 1, render->GetRenderId(),
                                                             render, nullptr, -1, -1);
    QVERIFY(session > 0);
    // Port and session come from two different services, and this call joins them. Without it the
    // port would have no stream to show.
    QCOMPARE(render->BindSession(port, session), 0);
    // Frames arrive over time, so wait until one has been shown before asking for a picture.
    QTRY_VERIFY(render->FramesShown(port) > 0);
    std::atomic<int> reported{0};
    render->RegisterMsgCallback(&captureCallback, &reported);
    std::vector<char> buffer(size_t(2 * 1024 * 1024));
    int length = 0;
    QCOMPARE(render->CapturePicture(port, buffer.data(), int(buffer.size()), &length, 1), 0);
    // The capture call only accepts the request. The buffer and length are used after the message
    // has confirmed them.
    QTRY_VERIFY(reported > 0);
    QCOMPARE(reported.load(), length);
    QImage picture;
    QVERIFY(picture.loadFromData(reinterpret_cast<const uchar*>(buffer.data()), length, "JPG"));
    // The picture has the size of the video frame, not that of the 320 by 240 window.
    QCOMPARE(picture.size(), QSize(1280, 720));
    // A buffer too small for the picture is refused in the message.
    reported = 0;
    std::vector<char> small(64);
    QCOMPARE(render->CapturePicture(port, small.data(), int(small.size()), &length, 1), 0);
    QTRY_COMPARE(reported.load(), -1);
    // The call is still accepted with 0 but no message follows, so a caller cannot take the return
    // value as a promise of an answer.
    render->SetCaptureAnswer(SimRenderService::CaptureNever);
    QCOMPARE(render->CapturePicture(port, buffer.data(), int(buffer.size()), &length, 1), 0);
    QCOMPARE(render->UnansweredCaptures(), 1);
    render->UnregisterMsgCallback(&captureCallback, &reported);
}

void tst_SimLiveServices::captureStoreAnswers()
{
    QTemporaryDir folder;
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    Sim::SimCaptureStore* store = site.CaptureStore();
    // Two marker bytes and seven letters make 9. The explicit length is what the store has to
    // write, byte for byte.
    const QByteArray bytes("\xff\xd8picture", 9);
    const QByteArray dir = folder.path().toUtf8();
    // A missing folder is reported and not created.
    QCOMPARE(store->SavePictureFile(bytes.constData(), bytes.size(), 1, dir + "/none", "a", 0),
             Pelm::ICaptureStore::kFolderMissing);
    // Format 2 picks the .tiff ending, but the bytes are written unchanged and no conversion takes
    // place.
    QCOMPARE(store->SavePictureFile(bytes.constData(), bytes.size(), 2, dir, "stem", 0), 0);
    QFile file(folder.path() + "/stem.tiff");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    store->FailNextSave(Pelm::ICaptureStore::kSaveFailed);
    QCOMPARE(store->SavePictureFile(bytes.constData(), bytes.size(), 1, dir, "b", 0), -1);
    Pelm::PictureCaptureRecord record;
    // Clears the whole record, so text fields that are not filled in read as empty and give the
    // empty columns checked at the end.
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.fileName, "stem.tiff");
    std::strcpy(record.deviceName, "Gate");
    record.captureTime = 1709622489;
    // Without a folder that exists the record is refused.
    QCOMPARE(store->StoreCaptureRecord(bytes.constData(), bytes.size(), &record), -1);
    // The folder is passed with backslashes, so /tmp/x becomes \\tmp\\x. The store has to map it
    // back, as the list is then looked up under the normal path.
    std::strcpy(record.folder, QString(folder.path()).replace('/', '\\').toUtf8().constData());
    store->FailNextRecord();
    QCOMPARE(store->StoreCaptureRecord(bytes.constData(), bytes.size(), &record), -1);
    QVERIFY(store->StoreCaptureRecord(bytes.constData(), bytes.size(), &record) >= 0);
    QCOMPARE(QByteArray(store->Records().at(0).fileName), QByteArray("stem.tiff"));
    QFile list(folder.path() + "/" + Sim::SimCaptureStore::kRecordListName);
    QVERIFY(list.open(QIODevice::ReadOnly));
    // One line with seven columns split by tabs, where unset fields stay empty. It is the whole
    // file, so the two refused records must have left no line behind.
    QCOMPARE(list.readAll(), QByteArray("1709622489\tstem.tiff\t\tGate\t\t\t\n"));
}

void tst_SimLiveServices::ruleRequestsAreAnswered()
{
    Sim::SimSite site(TestSupport::GateAndYardSite("live"));
    Sim::SimHalvikIntelligent* platform = site.HalvikSdk()->Intelligent();
    QByteArray received;
    QCOMPARE(platform->RegisterCallback(&ruleCallback, &received), 0);
    // Returning 0 only means the request was taken. The 7 comes back as the session in the answer,
    // which is how a caller can match the two.
    QCOMPARE(platform->RequestIvsRule("1001$1$0$2", 7), 0);
    QCOMPARE(platform->RequestIvsRule(nullptr, 7), -1);
    QVERIFY(platform->WaitIdle(5000));
    QVERIFY(received.startsWith("7:rules of 1001$1$0$2\n"));
    // One delivery for two requests: the null camera was refused straight away and produced no
    // message.
    QCOMPARE(platform->DeliveredCount(502), 1);
    QCOMPARE(platform->UnregisterCallback(&ruleCallback, &received), 0);
}

// The capture test shows a QWidget, so this program needs a full application object and not the
// guiless one.
QTEST_MAIN(tst_SimLiveServices)
#include "tst_SimLiveServices.moc"
