/*
 * Drives a QPicAccessCtrl against the simulated site and checks what comes out of it: saved files,
 * store records and notices. Setup pairs a site with a dialog wired to its services. A picture
 * takes one of two routes: StartCapture on a playing window, whose answer arrives later and is
 * awaited with QTRY_COMPARE, or Deliver, which hands over a picture and returns the result
 * directly. The configured folders are set once in initTestCase and shared by the whole run, while
 * the notifier is a singleton that init empties before every test and data row.
 */
#include "EngineFixture.h"
#include "TestEnvironment.h"

#include "FaceDetectRealPlay/QPicAccessCtrl.h"

#include <Pelm/ICaptureStore.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QComboBox>
#include <QTextEdit>
#include <QtTest>

#include <cstring>

using namespace Orlenta;

namespace {

ZtGUI::ZtMessageNotify* notifier()
{
    return ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance();
}

// A notice without text is represented by its title. Tests compare the whole list, so an
// unexpected extra notice fails them as well as a wrong one.
QStringList noticeTexts()
{
    QStringList texts;
    for (const auto& notice : notifier()->Notifications())
        texts << (notice.text.isEmpty() ? notice.title : notice.text);
    return texts;
}

// The camera id in text[3] is derived from the device id, so id 1001 gives 1001$1$0$0. The record
// checks expect exactly this form, so change both together.
CaptureCameraInfo camera(const QString& device, const QString& channel, const QString& id = "42")
{
    CaptureCameraInfo info;
    info.text[1] = id;
    info.text[2] = device;
    info.text[3] = id + "$1$0$0";
    info.text[4] = channel;
    return info;
}

// Encodes a real JPEG in memory, so the first byte is 0xFF; invalidResultsAreIgnored depends on
// that when it zeroes the byte to spoil a picture.
CapturedPicture jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPG");
    CapturedPicture picture;
    picture.bytes = bytes;
    return picture;
}

} // namespace

// QtTest finds the slots by name: initTestCase runs once, init before each test or data row, and a
// slot ending in _data supplies the rows of its namesake. Renaming one of them disables it without
// a compile error.
class tst_QPicAccessCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void stems_data();
    void stems();
    void capturesAPlayingWindow();
    void capturesInFlightKeepTheirCameras();
    void storeFailures_data();
    void storeFailures();
    void pathLengthLimit();
    void invalidResultsAreIgnored();
    void listeners();
    void remarkLimits();
    void recordTexts();
    void recordModeSavesIntoTheRecordFolder();

private:
    struct Setup
    {
        Setup()
        {
            dialog = std::make_unique<QPicAccessCtrl>(fixture.Resources(), nullptr);
            dialog->SetCaptureService(fixture.site->CaptureStore());
            dialog->SetOperatorService(fixture.site->LoginUserService());
        }
        /// Hands the dialog a picture as the store would, at a fixed time.
        int Deliver(const CaptureCameraInfo& info, const CapturedPicture& picture)
        {
            // This time appears in stems as 20240305070809. It is passed by address, so it has to
            // live until the capture has been processed.
            const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
            dialog->SetCameraInfo(info, 1, true, &when);
            return dialog->ProcessCaptureResult(&picture);
        }
        // Declared before the dialog so that it is destroyed after it: the dialog is given
        // pointers to services that belong to the fixture's site.
        EngineFixture fixture;
        std::unique_ptr<QPicAccessCtrl> dialog;
    };

    static std::unique_ptr<TestSupport::TestEnvironment> s_environment;
    static QString s_captures;
};

std::unique_ptr<TestSupport::TestEnvironment> tst_QPicAccessCtrl::s_environment;
QString tst_QPicAccessCtrl::s_captures;

void tst_QPicAccessCtrl::initTestCase()
{
    s_environment = std::make_unique<TestSupport::TestEnvironment>();
    s_captures = s_environment->WorkDir() + "/captures";
    // The two folders must differ, because recordModeSavesIntoTheRecordFolder tells the modes
    // apart by where the file lands.
    QVERIFY(s_environment->WriteConfigFile(
        "SystemConfig.ini", "[FileConfig]\nCapturePath=" + s_captures.toUtf8() + "\nRecordPath=" +
                                s_environment->WorkDir().toUtf8() + "/records\n"));
}

void tst_QPicAccessCtrl::init()
{
    // Without this, notices of an earlier test or row would show up in the exact list comparisons.
    notifier()->ClearNotifications();
}

void tst_QPicAccessCtrl::stems_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("stem");
    // Colon, slash and asterisk each become an underscore, in the device name and the channel name
    // alike.
    QTest::newRow("cleaned") << "Gate:1/East"
                             << "Cam*2" << 1 << "42"
                             << "Gate_1_East_Cam_2_main_20240305070809_@42";
    QTest::newRow("assist") << "Gate"
                            << "Cam" << 2 << "42"
                            << "Gate_Cam_sub_20240305070809_@42";
    // An id that is not a number is written as 0 instead of being copied into the stem.
    QTest::newRow("no number") << "Gate"
                               << "Cam" << 1 << "x9"
                               << "Gate_Cam_main_20240305070809_@0";
    // Names may contain percent signs followed by digits. Filling a template with chained
    // QString::arg calls would take the %2 and %1 in these names for placeholders and mix up the
    // parts.
    QTest::newRow("percent") << "Dev%2"
                             << "%1Chan" << 1 << "7"
                             << "Dev%2_%1Chan_main_20240305070809_@7";
    // 9007199254740993 is 2^53 + 1, which neither a 32-bit integer nor a double can hold; a double
    // would turn the last digit into 2.
    QTest::newRow("64-bit id") << "D"
                               << "C" << 1 << "9007199254740993"
                               << "D_C_main_20240305070809_@9007199254740993";
}

void tst_QPicAccessCtrl::stems()
{
    QFETCH(QString, device);
    QFETCH(QString, channel);
    QFETCH(int, stream);
    QFETCH(QString, id);
    QFETCH(QString, stem);
    QCOMPARE(QPicAccessCtrl::MakeCaptureStem(device, channel, stream,
                                             QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), id),
             stem);
}

// Follows one capture from the playing window to disk, record and notice, and checks that all
// three agree.
void tst_QPicAccessCtrl::capturesAPlayingWindow()
{
    Setup s;
    s.fixture.site->LoginUserService()->SetOperatorName("Zhang");
    QCOMPARE(s.fixture.Open(0), 0);
    // The render port passed to StartCapture is read from the window's info, so the window has to
    // be playing first.
    QVERIFY(s.fixture.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = s.fixture.Info(0);
    Sim::SimCaptureStore* store = s.fixture.site->CaptureStore();
    QCOMPARE(s.dialog->StartCapture(camera("Gate", "Cam 1", "1001"), info.renderPort, 0, 1, false,
                                    nullptr, false),
             0);
    // The answer comes through the event loop, which QTRY_COMPARE keeps running. The record is the
    // thing to wait for because it is written after the file, as the "record" row of storeFailures
    // shows.
    QTRY_COMPARE(store->Records().size(), size_t(1));
    const Pelm::PictureCaptureRecord record = store->Records().front();
    const QString saved = s.dialog->LastSavedPath();
    QCOMPARE(store->SavedFiles(), std::vector<QString>{saved});
    QCOMPARE(QFileInfo(saved).absolutePath(), s_captures);
    QVERIFY(QFileInfo(saved).fileName().startsWith("Gate_Cam 1_main_"));
    QVERIFY(saved.endsWith("_@1001.jpg"));
    QImage picture;
    QVERIFY(picture.load(saved));
    QCOMPARE(QString::fromUtf8(record.fileName), QFileInfo(saved).fileName());
    // Records hold the folder with backslashes, while the path on disk uses forward slashes.
    QCOMPARE(QString::fromUtf8(record.folder), QString(s_captures).replace('/', '\\'));
    QCOMPARE(QString::fromUtf8(record.deviceName), QString("Gate"));
    QCOMPARE(QString::fromUtf8(record.channelName), QString("Cam 1"));
    QCOMPARE(QString::fromUtf8(record.deviceId), QString("1001"));
    QCOMPARE(QString::fromUtf8(record.cameraId), QString("1001$1$0$0"));
    QCOMPARE(QString::fromUtf8(record.reason), QString("daily maintain"));
    QCOMPARE(record.format, 1);
    QCOMPARE(record.kind, 1);
    QCOMPARE(qint64(record.length), QFileInfo(saved).size());
    // The capture time is in seconds since the epoch. The stamp is taken during the test, so only
    // its closeness to now can be checked.
    QVERIFY(qAbs(record.captureTime - QDateTime::currentSecsSinceEpoch()) < 60);
    const auto notices = notifier()->Notifications();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, ZtGUI::ZtMessageNotify::PictureNotification);
    QCOMPARE(notices[0].title, QString("Capture picture succeed"));
    QCOMPARE(notices[0].file, saved);
    // Saved: the capture is reset.
    QVERIFY(!s.dialog->CurrentCapture().IsValid());
}

// Every answer has to be stored under the camera its own request named. If the dialog kept just
// the latest camera, the picture of Gate would be recorded as Yard.
void tst_QPicAccessCtrl::capturesInFlightKeepTheirCameras()
{
    Setup s;
    QCOMPARE(s.fixture.Open(0, 1001, 0), 0);
    QCOMPARE(s.fixture.Open(1, 1002, 0), 0);
    QVERIFY(s.fixture.WaitState(0, WndStatePlaying) && s.fixture.WaitState(1, WndStatePlaying));
    Sim::SimCaptureStore* store = s.fixture.site->CaptureStore();
    // Both are asked for before either answer arrives.
    QCOMPARE(s.dialog->StartCapture(camera("Gate", "Cam 1", "1001"), s.fixture.Info(0).renderPort,
                                    0, 1, false, nullptr, false),
             0);
    // Stream 2 here against 1 above makes the stems differ in _sub_ and _main_ too, so a mixed-up
    // stream is noticed.
    QCOMPARE(s.dialog->StartCapture(camera("Yard", "Yard cam", "1002"),
                                    s.fixture.Info(1).renderPort, 0, 2, false, nullptr, false),
             0);
    QTRY_COMPARE(store->Records().size(), size_t(2));
    const struct
    {
        const char* device;
        const char* channel;
        const char* id;
        const char* stem;
    } expected[] = {{"Gate", "Cam 1", "1001", "Gate_Cam 1_main_"},
                    {"Yard", "Yard cam", "1002", "Yard_Yard cam_sub_"}};
    const std::vector<Pelm::PictureCaptureRecord> records = store->Records();
    const std::vector<QString> files = store->SavedFiles();
    // Records and files are expected in the order of the requests, so index i stands for the same
    // capture in all three lists.
    for (size_t i = 0; i < 2; ++i) {
        const Pelm::PictureCaptureRecord& record = records[i];
        QCOMPARE(QString::fromUtf8(record.deviceName), QString(expected[i].device));
        QCOMPARE(QString::fromUtf8(record.channelName), QString(expected[i].channel));
        QCOMPARE(QString::fromUtf8(record.deviceId), QString(expected[i].id));
        QCOMPARE(QString::fromUtf8(record.cameraId), QString(expected[i].id) + "$1$0$0");
        QVERIFY2(QString::fromUtf8(record.fileName).startsWith(expected[i].stem), record.fileName);
        QVERIFY(QFileInfo(files[i]).fileName().startsWith(expected[i].stem));
    }
}

// A negative fault is the result the store's save returns; 1 only selects a failing record. The
// held column says whether the dialog still has the capture afterwards: yes if the file was not
// saved, no if only the record is missing.
void tst_QPicAccessCtrl::storeFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("held");
    QTest::newRow("-1") << -1 << "Capture picture failed!" << true;
    QTest::newRow("-2") << -2
                        << "Capture picture failed,there isn't the directory.Please set a "
                           "directory again!"
                        << true;
    QTest::newRow("record") << 1 << "Capture picture succeed, save DB failed." << false;
}

void tst_QPicAccessCtrl::storeFailures()
{
    QFETCH(int, fault);
    QFETCH(QString, notice);
    QFETCH(bool, held);
    Setup s;
    Sim::SimCaptureStore* store = s.fixture.site->CaptureStore();
    if (fault < 0)
        store->FailNextSave(fault);
    else
        store->FailNextRecord();
    // Delivery returns 0 even when storing fails; the failure is reported by the notice alone.
    QCOMPARE(s.Deliver(camera("Gate", "Cam"), jpeg()), 0);
    QCOMPARE(noticeTexts(), QStringList{notice});
    QCOMPARE(s.dialog->CurrentCapture().IsValid(), held);
    QVERIFY(store->Records().empty());
    QCOMPARE(store->SavedFiles().size(), size_t(fault < 0 ? 0 : 1));
    if (held) {
        // Cancelling is what drops a capture that was held after a failed save.
        s.dialog->OnbtnClickedCancle();
        QVERIFY(!s.dialog->CurrentCapture().IsValid());
    }
}

// The limit of 250 characters covers folder, slash and stem, but not the extension.
void tst_QPicAccessCtrl::pathLengthLimit()
{
    Setup s;
    // folder + "/" + stem: the stem is the device name, "_C_main_20240305070809_@42".
    const int fixed = s_captures.size() + 1 + int(QString("_C_main_20240305070809_@42").size());
    Sim::SimCaptureStore* store = s.fixture.site->CaptureStore();
    QCOMPARE(s.Deliver(camera(QString(250 - fixed, 'd'), "C"), jpeg()), 0);
    QCOMPARE(store->SavedFiles().size(), size_t(1));
    // The four extra characters are ".jpg".
    QCOMPARE(s.dialog->LastSavedPath().size(), 250 + 4);
    notifier()->ClearNotifications();
    // One character more is refused: no second file appears and two notices are shown, though the
    // delivery still returns 0.
    QCOMPARE(s.Deliver(camera(QString(251 - fixed, 'd'), "C"), jpeg()), 0);
    QCOMPARE(store->SavedFiles().size(), size_t(1));
    QCOMPARE(noticeTexts(), QStringList({"Capture failed, the file path is too long!",
                                         "Capture picture failed!"}));
}

// Three bad inputs give -1 without a notice or a file: a picture starting with a zero byte, an
// empty one and a null pointer.
void tst_QPicAccessCtrl::invalidResultsAreIgnored()
{
    Setup s;
    CapturedPicture zero = jpeg();
    zero.bytes[0] = 0;
    QCOMPARE(s.Deliver(camera("Gate", "Cam"), zero), -1);
    QCOMPARE(s.Deliver(camera("Gate", "Cam"), CapturedPicture()), -1);
    QCOMPARE(s.dialog->DealCaptureResult(nullptr), -1);
    QVERIFY(noticeTexts().isEmpty());
    QVERIFY(s.fixture.site->CaptureStore()->SavedFiles().empty());
    // The host thread's copy reaches the GUI thread and is freed there.
    const CapturedPicture picture = jpeg();
    Pelm::PicCaptureInfo_t info;
    // Clears the fields that are not set below, so that none of them carries a random value.
    std::memset(&info, 0, sizeof info);
    info.format = 1;
    info.length = picture.bytes.size();
    // Only a pointer is stored here, so the picture must stay alive and unchanged during the call
    // to OnCaptureResult.
    info.data = reinterpret_cast<const uint8_t*>(picture.bytes.constData());
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    s.dialog->SetCameraInfo(camera("Gate", "Cam"), 1, true, &when);
    // The call returns 0 before the picture is stored, so the file is awaited instead of checked
    // directly.
    QCOMPARE(s.dialog->OnCaptureResult(&info), 0);
    QTRY_COMPARE(s.fixture.site->CaptureStore()->SavedFiles().size(), size_t(1));
}

// Counts pictures and not calls, so one batch of two raises received to 2. The other callbacks
// leave the count alone.
class CountingListener : public Pelm::IPicAccessListener
{
public:
    int OnCaptureResult(const Pelm::PicCaptureInfo_t*) override { return 0; }
    int OnMultiCaptureResult(int, int, std::vector<Pelm::PicCaptureInfo_t> pictures) override
    {
        received += int(pictures.size());
        return 0;
    }
    int OnCaptureFailed(int, void*) override { return 0; }
    int received = 0;
};

void tst_QPicAccessCtrl::listeners()
{
    Setup s;
    CountingListener listener;
    QCOMPARE(s.dialog->AddListener(nullptr), -1);
    // Removing a listener that was never added is not an error.
    QCOMPARE(s.dialog->RemoveListener(&listener), 0);
    QCOMPARE(s.dialog->AddListener(&listener), 0);
    s.dialog->OnMultiCaptureResult(0, 0, std::vector<Pelm::PicCaptureInfo_t>(2));
    QTRY_COMPARE(listener.received, 2);
    // The listener is a local declared after s and would be destroyed before the dialog, so it is
    // taken off first.
    QCOMPARE(s.dialog->RemoveListener(&listener), 0);

    // The store keeps the dialog after a capture until the dialog goes.
    QCOMPARE(s.fixture.Open(0), 0);
    QVERIFY(s.fixture.WaitState(0, WndStatePlaying));
    s.dialog->StartCapture(camera("Gate", "Cam"), s.fixture.Info(0).renderPort, 0, 1, false,
                           nullptr, false);
    QCOMPARE(s.fixture.site->CaptureStore()->ListenerCount(), 1);
    // Destroying the dialog has to unregister it from the store, which would otherwise keep a
    // pointer to a dead listener.
    s.dialog.reset();
    QCOMPARE(s.fixture.site->CaptureStore()->ListenerCount(), 0);
}

void tst_QPicAccessCtrl::remarkLimits()
{
    Setup s;
    auto* remark = s.dialog->findChild<QTextEdit*>("m_editCaptureRemark");
    QVERIFY(remark);
    remark->setPlainText(QString(60, 'a'));
    // setPlainText leaves the cursor at the start; the extra letter is meant to be typed after the
    // 60 already there.
    remark->moveCursor(QTextCursor::End);
    QTest::keyClicks(remark, "b");
    QCOMPARE(remark->toPlainText(), QString(60, 'a'));
    remark->clear();
    // The characters # and | are dropped one by one while the letters around them stay.
    QTest::keyClicks(remark, "x#y|z");
    QCOMPARE(remark->toPlainText(), QString("xyz"));
    auto* reason = s.dialog->findChild<QComboBox*>("m_comboReason");
    QCOMPARE(reason->count(), 3);
    QCOMPARE(reason->itemText(1), QString("ararm"));
    QCOMPARE(s.dialog->windowTitle(), QString("Capture Picture"));
    QCOMPARE(s.dialog->size(), QSize(743, 500));
}

void tst_QPicAccessCtrl::recordTexts()
{
    char field[8];
    // Eight bytes leave room for seven letters and the terminating zero.
    QPicAccessCtrl::CopyRecordText(field, sizeof field, "abcdefghij");
    QCOMPARE(QByteArray(field), QByteArray("abcdefg"));
    // Four two-byte characters do not fit in seven bytes: three go in whole.
    QPicAccessCtrl::CopyRecordText(field, sizeof field, QString::fromUtf8("äöüß"));
    QCOMPARE(QString::fromUtf8(field), QString::fromUtf8("äöü"));
}

// The last argument of StartCapture selects this mode. The dialog writes the picture itself and
// the store only receives the record.
void tst_QPicAccessCtrl::recordModeSavesIntoTheRecordFolder()
{
    Setup s;
    QCOMPARE(s.fixture.Open(0), 0);
    QVERIFY(s.fixture.WaitState(0, WndStatePlaying));
    Sim::SimCaptureStore* store = s.fixture.site->CaptureStore();
    // Success is reported as 1 here, against 0 for a capture made through the store.
    QCOMPARE(s.dialog->StartCapture(camera("Gate", "Cam 1", "1001"), s.fixture.Info(0).renderPort,
                                    0, 1, false, nullptr, true),
             1);
    QTRY_COMPARE(store->Records().size(), size_t(1));
    const QString records = s_environment->WorkDir() + "/records";
    const QString saved = s.dialog->LastSavedPath();
    QCOMPARE(QFileInfo(saved).absolutePath(), records);
    QImage picture;
    QVERIFY(picture.load(saved));
    QCOMPARE(picture.size(), QSize(1280, 720));
    // The intermediate frame file must be gone once the picture has been saved.
    QVERIFY(!QFileInfo::exists(QPicAccessCtrl::RecordFrameFile()));
    QCOMPARE(QString::fromUtf8(store->Records().front().folder),
             QString(records).replace('/', '\\'));
    // The store did not write a file of its own.
    QVERIFY(store->SavedFiles().empty());
    // Saved with 1: the form keeps its capture.
    QVERIFY(s.dialog->CurrentCapture().IsValid());

    QCOMPARE(s.dialog->CaptureToStore(camera("Gate", "Cam 1"), 0, 0, 1), -1);
    // This dialog gets neither resources nor services, and both ways to start a capture must then
    // return -1.
    QPicAccessCtrl bare(nullptr, nullptr);
    QCOMPARE(bare.StartCapture(camera("Gate", "Cam"), 1, 0, 1, false, nullptr, true), -1);
    QCOMPARE(bare.CaptureToStore(camera("Gate", "Cam"), 0, 0, 1), -1);
}

// QTEST_MAIN creates the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_QPicAccessCtrl)
#include "tst_QPicAccessCtrl.moc"
