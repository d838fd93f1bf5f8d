/*
 * Follows a picture capture from the request on a render port to the saved file and the result
 * signal. An accepted request becomes a task of its port, which ends with the render's answer or
 * by time-out, and the signal then reports port, success and path. The tests steer both ends: the
 * simulated render can answer normally, never, or with too large a size, and the capture reads a
 * clock that moves only when a test moves it. The configuration environment is shared and must
 * exist before the first Setup is built.
 */
#include "EngineFixture.h"
#include "TestEnvironment.h"

#include "FaceDetectRealPlay/PicAccessForRecord.h"

#include <QtTest>

#include <thread>

using namespace Orlenta;
using Sim::SimRenderService;

class tst_PicAccessForRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bufferSizes_data();
    void bufferSizes();
    void capturesIntoTheRecordFolder();
    void refusals();
    void unansweredRequestTimesOutAlone();
    void overlongLengthIsClamped();
    void lateAnswerNeverReachesTheNextTask();
    void requestFromAnotherThreadIsPosted();
    void namesAreCleaned();

private:
    // Member order matters: fixture is declared first and so destroyed last, after the capture
    // object that works with its resources.
    struct Setup
    {
        explicit Setup(const Sim::SiteDescription& site = EngineFixture::Site())
            : fixture(4, site), record(s_environment->WorkDir() + "/records")
        {
            capture = std::make_unique<PicAccessForRecord>(fixture.Resources(), nullptr);
            // The clock reads now through this, so a Setup has to stay where it was built. Tests
            // change now to let time pass without waiting.
            capture->SetClock([this] { return now; });
        }
        // Opens a channel of the first device and returns the render port, by which the capture
        // keeps its tasks. Channels 0 and 1 pair with the camera ids ending in $0 and $1.
        int PlayingPort(int wnd, int channel = 0)
        {
            fixture.Open(wnd, fixture.Site().devices[0].id, channel);
            fixture.WaitState(wnd, WndStatePlaying);
            return fixture.Info(wnd).renderPort;
        }
        EngineFixture fixture;
        QString record;
        QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
        std::unique_ptr<PicAccessForRecord> capture;
    };

    // The settings object reads the configuration folder of its first use: one for all tests.
    static std::unique_ptr<TestSupport::TestEnvironment> s_environment;
};

std::unique_ptr<TestSupport::TestEnvironment> tst_PicAccessForRecord::s_environment;

// QtTest runs this before the other tests, so RecordPath is on disk before the settings are first
// read.
void tst_PicAccessForRecord::initTestCase()
{
    s_environment = std::make_unique<TestSupport::TestEnvironment>();
    const QString record = s_environment->WorkDir() + "/records";
    QVERIFY(s_environment->WriteConfigFile("SystemConfig.ini",
                                           "[FileConfig]\nRecordPath=" + record.toUtf8() + "\n"));
}

void tst_PicAccessForRecord::bufferSizes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("extension");
    // At 1920 x 1080 the sizes equal 4 bytes a pixel plus 1024 for bmp, 3/2 bytes a pixel plus 1
    // for jpeg, and 3 bytes a pixel plus 1024 for tiff. An unknown format gets size 0, yet still
    // the .bmp extension.
    QTest::newRow("bmp") << 0 << 8295424 << ".bmp";
    QTest::newRow("jpeg") << 1 << 3110401 << ".jpg";
    QTest::newRow("tiff") << 2 << 6221824 << ".tiff";
    QTest::newRow("other") << 3 << 0 << ".bmp";
}

void tst_PicAccessForRecord::bufferSizes()
{
    QFETCH(int, format);
    QFETCH(int, size);
    QFETCH(QString, extension);
    QCOMPARE(CaptureBufferSize(format, 1920, 1080), size);
    QCOMPARE(CaptureExtension(format), extension);
}

void tst_PicAccessForRecord::capturesIntoTheRecordFolder()
{
    Setup s;
    const int port = s.PlayingPort(0);
    QSignalSpy results(s.capture.get(), &PicAccessForRecord::SignalCaptureResult);
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()), 0);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.at(0).at(0).toInt(), port);
    QCOMPARE(results.at(0).at(1).toBool(), true);
    const QString path = results.at(0).at(2).toString();
    // The folder is device, channel and date, then @ and the device id; the file adds stream and
    // time. Date and time come from the set clock, 2024-03-05 07:08:09, which makes the whole path
    // predictable.
    QCOMPARE(path, s.record + "/Gate_Cam 1_20240305@1001/Gate_Cam 1_main_20240305070809.jpg");
    QImage picture;
    QVERIFY(picture.load(path));
    QCOMPARE(picture.size(), QSize(1280, 720));
    QVERIFY(!s.capture->HasTask(port));
}

void tst_PicAccessForRecord::refusals()
{
    Setup s;
    const int port = s.PlayingPort(0);
    // Three id parts instead of four give -1 before a task is made, so the port stays free for the
    // next request.
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0", 1, 1, QString()), -1);
    QVERIFY(!s.capture->HasTask(port));
    // A silent render keeps the first task pending for certain, which the -2 for a busy port
    // depends on.
    s.fixture.site->RenderService()->SetCaptureAnswer(SimRenderService::CaptureNever);
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()), 0);
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()), -2);

    ResourceManagerList none;
    // Port and id are good here; only the services are lacking in the empty resource list, hence
    // -3.
    PicAccessForRecord bare(&none, nullptr);
    QCOMPARE(bare.CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()), -3);
}

void tst_PicAccessForRecord::unansweredRequestTimesOutAlone()
{
    Setup s;
    const int silent = s.PlayingPort(0);
    const int answered = s.PlayingPort(1, 1);
    SimRenderService* render = s.fixture.site->RenderService();
    QSignalSpy results(s.capture.get(), &PicAccessForRecord::SignalCaptureResult);
    render->SetCaptureAnswer(SimRenderService::CaptureNever);
    QCOMPARE(s.capture->CapturePicForRecord(silent, "1001$1$0$0", 1, 1, QString()), 0);
    // The mode in force when a request is made decides its answer, so going back to normal does
    // not release the silent request.
    render->SetCaptureAnswer(SimRenderService::CaptureNormally);
    QCOMPARE(s.capture->CapturePicForRecord(answered, "1001$1$0$1", 1, 1, QString()), 0);
    // The other port's capture is not held up by the request that is never answered.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), answered);
    QVERIFY(s.capture->HasTask(silent));
    // The clock moves by exactly kMaxWaitMs, so reaching the limit already counts as timed out.
    // The capture's own timer still has to notice it, hence the wait.
    s.now = s.now.addMSecs(PicAccessForRecord::kMaxWaitMs);
    QTRY_COMPARE(results.count(), 2);
    QCOMPARE(results.at(1).at(0).toInt(), silent);
    QCOMPARE(results.at(1).at(1).toBool(), false);
    QVERIFY(!s.capture->HasTask(silent));
}

void tst_PicAccessForRecord::overlongLengthIsClamped()
{
    Setup s;
    const int port = s.PlayingPort(0);
    s.fixture.site->RenderService()->SetCaptureAnswer(SimRenderService::CaptureOverlongSize);
    QSignalSpy results(s.capture.get(), &PicAccessForRecord::SignalCaptureResult);
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()), 0);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.at(0).at(1).toBool(), true);
    // The render reports more bytes than the buffer holds. The file ends at the buffer size and
    // the capture still counts as a success.
    QCOMPARE(QFileInfo(results.at(0).at(2).toString()).size(),
             qint64(CaptureBufferSize(1, 1280, 720)));
}

void tst_PicAccessForRecord::lateAnswerNeverReachesTheNextTask()
{
    Setup s;
    const int port = s.PlayingPort(0);
    const int other = s.PlayingPort(1, 1);
    SimRenderService* render = s.fixture.site->RenderService();
    QSignalSpy results(s.capture.get(), &PicAccessForRecord::SignalCaptureResult);
    const QString first = s.record + "/first.jpg";
    const QString next = s.record + "/next.jpg";
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, first), 0);
    // Given up before its answer is handled; the port's next request is never answered.
    s.now = s.now.addMSecs(PicAccessForRecord::kMaxWaitMs);
    // Called directly, because waiting through the event loop could let the render's answer in
    // before the task is given up.
    s.capture->OnDealingTimer();
    QCOMPARE(results.count(), 1);
    render->SetCaptureAnswer(SimRenderService::CaptureNever);
    QCOMPARE(s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, next), 0);
    render->SetCaptureAnswer(SimRenderService::CaptureNormally);
    // The render answers in order: once the other port's answer is in, the late one is handled.
    QCOMPARE(s.capture->CapturePicForRecord(other, "1001$1$0$1", 1, 1, QString()), 0);
    QTRY_COMPARE(results.count(), 2);
    QCOMPARE(results.at(1).at(0).toInt(), other);
    // Late answer and pending task share the port, so the port alone cannot tell them apart.
    // Matched by port only, the answer would end this task and write the older picture to
    // next.jpg.
    QVERIFY(s.capture->HasTask(port));
    QVERIFY(!QFile::exists(next));
    QVERIFY(!QFile::exists(first));
}

void tst_PicAccessForRecord::requestFromAnotherThreadIsPosted()
{
    Setup s;
    const int port = s.PlayingPort(0);
    QSignalSpy results(s.capture.get(), &PicAccessForRecord::SignalCaptureResult);
    int answer = -9;
    std::thread other(
        [&] { answer = s.capture->CapturePicForRecord(port, "1001$1$0$0", 1, 1, QString()); });
    other.join();
    QCOMPARE(answer, 0);
    // The 0 from the other thread means posted, not done: no event loop has run here since, so
    // there is no task yet. It comes into being while results.wait() runs the loop.
    QVERIFY(!s.capture->HasTask(port));
    QVERIFY(results.wait(5000));
    QCOMPARE(results.at(0).at(1).toBool(), true);
}

void tst_PicAccessForRecord::namesAreCleaned()
{
    Sim::SiteDescription site = EngineFixture::Site();
    site.devices[0].name = "Gate:1/East";
    // Colon, slash and star become underscores, while the percent sign stays. A "%2" in a name
    // would be taken for a place marker by chained QString::arg calls, so the path must carry it
    // through literally.
    site.devices[0].channels[0].name = "Cam*%2";
    Setup s(site);
    const QString path = s.capture->MakeRecordCapturePath("1001$1$0$0", 2, 2);
    QCOMPARE(path, s.record + "/Gate_1_East_Cam_%2_20240305@1001/Gate_1_East_Cam_%2_sub_"
                              "20240305070809.tiff");
}

QTEST_MAIN(tst_PicAccessForRecord)
#include "tst_PicAccessForRecord.moc"
