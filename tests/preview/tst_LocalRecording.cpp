/*
 * Drives local recording through the main window and checks both ends of it: the window's record
 * slot and play info on one side, the simulated site's sessions, records and files on the other. A
 * recording opens a stream session of its own beside the live one, gains a record handle later,
 * and gives both back when it ends. One environment and work folder serve the whole run, while the
 * fixture, the collected notes and the record folder are renewed for each case. What depends on
 * stream data is polled with QTRY; the release of session and record is compared directly after
 * the stop.
 */
#include "PreviewFixture.h"

#include "PreviewMainWnd/CFaceDetectVideoPlayDlg.h"
#include "PreviewMainWnd/LocalRecordFolder.h"
#include "PreviewMainWnd/QVideoWindow.h"

#include "TestEnvironment.h"

#include <Sim/SimRealStreamService.h>

#include <QtTest>

using namespace Orlenta;

/// Local recording of a grid window on the simulated site: the folder it goes to, the way from a
/// request through the first frame to a growing file and back, and the faults around it (a
/// pending start toggled again, a split change, a refused record, foreign first frames).
class tst_LocalRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void folder_data();
    void folder();
    void folderLimits();
    void recordsIntoAGrowingFileUntilStopped();
    void secondToggleWhilePendingClosesTheStream();
    void splitChangeFinishesTheRecording();
    void exchangeCarriesTheRecording();
    void refusedRecordLeavesTheWindowIdle();
    void windowWithoutVideoIsNotRecorded();
    void windowThatIsNotPlayingIsRefused_data();
    void windowThatIsNotPlayingIsRefused();
    void foreignFirstFrameChangesNothing();

private:
    /// Window 0 plays camera 1001/0.
    void playWindow0();
    // Delivers what is still queued for the receiver before returning, so a test can compare right
    // after the call that sent the note.
    QStringList notifications() const;

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<PreviewFixture> m_f;
    /// Titles and texts of the notifications, taken on this thread (some are sent from the stream
    /// client's thread).
    QStringList m_notes;
    // Context object of the notification connection: its thread decides where the lambda runs, and
    // destroying it ends the connection.
    std::unique_ptr<QObject> m_noteReceiver;
    QString m_records;
};

void tst_LocalRecording::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
}

void tst_LocalRecording::init()
{
    m_records = m_env->WorkDir() + "/records";
    // The work folder outlives a single test, and several tests take the first file they find in
    // the record folder, so leftovers of an earlier recording must go.
    QDir(m_records).removeRecursively();
    // The configuration is written before the fixture is built, so that the page finds this record
    // path from the start.
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini",
                                   "[FileConfig]\nRecordPath=" + m_records.toUtf8() + "\n"));
    m_f = std::make_unique<PreviewFixture>();
    m_notes.clear();
    m_noteReceiver = std::make_unique<QObject>();
    // The lambda appends to m_notes without a lock. The queued connection makes that sound: the
    // signal may come from another thread, but the append runs on the receiver's thread, which is
    // the test's.
    connect(
        m_f->Main(), &CFaceDetectMainWnd::sgnNotification, m_noteReceiver.get(),
        [this](const QString& title, const QString& text, int) { m_notes << title + ": " + text; },
        Qt::QueuedConnection);
}

void tst_LocalRecording::cleanup()
{
    // The receiver goes first, which drops the notes still queued for it and keeps the fixture's
    // teardown from adding new ones.
    m_noteReceiver.reset();
    m_f.reset();
}

void tst_LocalRecording::playWindow0()
{
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(m_f->WaitPlaying(0));
    m_f->Control()->PlayDlg()->SelectWnd(0);
}

QStringList tst_LocalRecording::notifications() const
{
    // Those sent on this thread are queued too.
    QCoreApplication::sendPostedEvents(m_noteReceiver.get());
    // The method is const, yet m_notes may just have grown: the queued lambda writes through its
    // own captured pointer.
    return m_notes;
}

void tst_LocalRecording::folder_data()
{
    QTest::addColumn<QString>("recordPath");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("expected");
    // Backslashes become slashes and the trailing one is not doubled. The device id is 2^53 + 1,
    // which a double cannot hold, so a detour through floating point would show up as ...992.
    QTest::newRow("trailing backslash") << "D:\\Rec\\"
                                        << "Gate"
                                        << "Cam 1"
                                        << "D:/Rec/Gate_Cam 1_20240102@9007199254740993/";
    // Each unsafe character becomes one underscore. After the "y" come six of them for the six
    // characters that follow it, and a seventh that separates the channel from the date.
    QTest::newRow("unsafe characters") << "/rec"
                                       << "a:b/c"
                                       << "x*y?\"<>|\\"
                                       << "/rec/a_b_c_x_y_______20240102@9007199254740993/";
    // Markers inside names must survive as text; filling a pattern with chained QString::arg calls
    // would replace them with the next argument.
    QTest::newRow("name holding a marker") << "/rec"
                                           << "%1"
                                           << "%2"
                                           << "/rec/%1_%2_20240102@9007199254740993/";
}

void tst_LocalRecording::folder()
{
    QFETCH(QString, recordPath);
    QFETCH(QString, device);
    QFETCH(QString, channel);
    QFETCH(QString, expected);
    const QString folder =
        LocalRecordFolder::Build(recordPath, device.toStdString(), channel.toStdString(),
                                 QDate(2024, 1, 2), 9007199254740993LL);
    QCOMPARE(folder, expected);
}

void tst_LocalRecording::folderLimits()
{
    // The limit itself: exactly 250 characters are used, 251 are refused.
    const QString tail = "_x_20240102@1/";
    // The tail has 14 characters, so this path has 1 + 135 = 136. With the joining slash, 99 bytes
    // of device name and the tail, that makes 136 + 1 + 99 + 14 = 250.
    const QString at250 = "/" + QString(250 - 1 - 99 - tail.size() - 1, 'p');
    QCOMPARE(
        LocalRecordFolder::Build(at250, std::string(99, 'd'), "x", QDate(2024, 1, 2), 1).size(),
        250);
    // One more character in the path gives 251, and the refusal is reported as an empty string.
    QVERIFY(LocalRecordFolder::Build(at250 + "p", std::string(99, 'd'), "x", QDate(2024, 1, 2), 1)
                .isEmpty());
    // Names are cut to 99 bytes between characters.
    QCOMPARE(LocalRecordFolder::CleanName(std::string(120, 'n')).size(), 99);
    // This letter takes two bytes in UTF-8. 49 of them fill 98 bytes, and the 50th would end at
    // byte 100, so it is dropped whole instead of being split.
    QCOMPARE(LocalRecordFolder::CleanName(QString(60, QChar(0x00e9)).toUtf8().toStdString()),
             QString(49, QChar(0x00e9)));
}

void tst_LocalRecording::recordsIntoAGrowingFileUntilStopped()
{
    playWindow0();
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    // Messages count windows from 1, the calls from 0: window 0 is "Window1".
    QCOMPARE(notifications().value(0), QString("Prompt: Window1 local record start."));
    // The toggle only requests the stream, so the handle is polled for. It turns positive once the
    // record has started.
    QTRY_VERIFY(m_f->Main()->LocalRecord(0).handle > 0);
    QTRY_COMPARE(m_f->Info(0).localRecording, 1);
    QCOMPARE(m_f->site->RecordStreamNotifier()->Calls().size(), size_t(1));
    QCOMPARE(m_f->site->RecordStreamNotifier()->Calls()[0].deviceId, int64_t(1001));

    const QString folder =
        m_records + "/Gate_Cam 0_" + QDate::currentDate().toString("yyyyMMdd") + "@1001/";
    // The record service is given the same folder with backslashes, while the path checks here use
    // slashes.
    QCOMPARE(QString::fromStdString(m_f->site->RecordAccessService()->RecordFolder(
                 m_f->Main()->LocalRecord(0).handle)),
             QString(folder).replace('/', '\\'));
    QTRY_VERIFY(!QDir(folder).entryList(QDir::Files).isEmpty());
    const QString file = QDir(folder).filePath(QDir(folder).entryList(QDir::Files).first());
    // Two chunks prove that data keeps arriving after the first write.
    QTRY_VERIFY(QFileInfo(file).size() >= 2 * Sim::SimRecordAccessService::kChunkBytes);

    // Read before the toggle, because stopping resets the slot's session to -1.
    const long session = m_f->Main()->LocalRecord(0).session;
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    QCOMPARE(notifications().last(), "Stop Record: " + file);
    QVERIFY(m_f->site->RealStreamService()->CloseCalls().back() == session);
    QCOMPARE(m_f->site->RecordAccessService()->RecordCount(), 0);
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QTRY_COMPARE(m_f->Info(0).localRecording, 0);
    // The file is finished: nothing writes to it any more.
    QCOMPARE(m_f->site->RecordAccessService()->WritingCount(), 0);
    QVERIFY(QFileInfo(file).size() > 0);
}

void tst_LocalRecording::secondToggleWhilePendingClosesTheStream()
{
    playWindow0();
    m_f->site->RealStreamService()->SetNextOpen(Sim::SimRealStreamService::NoAnswer);
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    // The slot already holds the session while the stream has not answered. This is what lets the
    // second toggle find and close it.
    const long session = m_f->Main()->LocalRecord(0).session;
    QVERIFY(session > 0);
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QVERIFY(m_f->site->RealStreamService()->SessionCamera(int(session)).isEmpty());
    // The one session left is the live picture of window 0; cancelling the recording must not
    // touch it.
    QCOMPARE(m_f->site->RealStreamService()->OpenSessionCount(), 1);
}

void tst_LocalRecording::splitChangeFinishesTheRecording()
{
    playWindow0();
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    QTRY_COMPARE(m_f->site->RecordAccessService()->WritingCount(), 1);
    const QString folder =
        m_records + "/Gate_Cam 0_" + QDate::currentDate().toString("yyyyMMdd") + "@1001";
    // Waits for written bytes, so that the split change meets a recording in progress. The
    // emptiness test comes first because first() must not be called on an empty list.
    QTRY_VERIFY(
        !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty() &&
        QFileInfo(QDir(folder).filePath(QDir(folder).entryList(QDir::Files).first())).size() > 0);
    m_f->Main()->SetSplit(0);
    // Compared without polling: SetSplit has to finish the file before it returns.
    QCOMPARE(m_f->site->RecordAccessService()->WritingCount(), 0);
    QCOMPARE(m_f->site->RecordAccessService()->RecordCount(), 0);
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QVERIFY(notifications().last().startsWith("Stop Record: " + m_records));
}

void tst_LocalRecording::exchangeCarriesTheRecording()
{
    playWindow0();
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    QTRY_VERIFY(m_f->Main()->LocalRecord(0).handle > 0);
    const int handle = m_f->Main()->LocalRecord(0).handle;
    // Stands in for the user dragging window 0 onto window 1.
    emit m_f->Control()->PlayDlg()->VideoWindow()->sgnChangeWndOrder(0, 1);
    // The same handle in the other slot shows that the recording moved and was not stopped and
    // started again.
    QTRY_COMPARE(m_f->Main()->LocalRecord(1).handle, handle);
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QTRY_COMPARE(m_f->Info(1).localRecording, 1);
    // Stopping the window it moved to finishes it.
    QCOMPARE(m_f->Main()->StopLocalRecord(1), 0);
    QCOMPARE(m_f->site->RecordAccessService()->RecordCount(), 0);
}

void tst_LocalRecording::refusedRecordLeavesTheWindowIdle()
{
    playWindow0();
    m_f->site->RecordAccessService()->FailNextStart();
    // The toggle still returns 0, since the request itself succeeds. The refusal comes later and
    // is seen only in the notification.
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), 0);
    QTRY_COMPARE(notifications().last(), QString("Prompt: Window1 local record failed."));
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QCOMPARE(m_f->site->RecordAccessService()->RecordCount(), 0);
    // The recording's stream has to be closed as well, which leaves the live session alone.
    QTRY_COMPARE(m_f->site->RealStreamService()->OpenSessionCount(), 1);
    QCOMPARE(m_f->Info(0).localRecording, 0);
}

void tst_LocalRecording::windowWithoutVideoIsNotRecorded()
{
    m_f->Control()->PlayDlg()->SelectWnd(2);
    // An empty window is refused silently, unlike one whose video has failed or is still being
    // requested, which gets a "failed" note.
    QCOMPARE(m_f->Main()->ToggleLocalRecord(2), -1);
    QCoreApplication::processEvents();
    QCOMPARE(m_notes.size(), 0);
    QCOMPARE(m_f->site->RealStreamService()->OpenSessionCount(), 0);
}

void tst_LocalRecording::windowThatIsNotPlayingIsRefused_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("state");
    QTest::newRow("failed") << int(Sim::SimRealStreamService::GetStreamFails)
                            << int(WndStateFailed);
    QTest::newRow("still requesting") << int(Sim::SimRealStreamService::NoAnswer)
                                      << int(WndStateRequesting);
}

void tst_LocalRecording::windowThatIsNotPlayingIsRefused()
{
    QFETCH(int, outcome);
    QFETCH(int, state);
    m_f->site->RealStreamService()->SetNextOpen(Sim::SimRealStreamService::Outcome(outcome), 4);
    m_f->OpenByTree(0, 1001, 0);
    QVERIFY(QTest::qWaitFor([&] { return m_f->Info(0).state == state; }, 10000));
    m_f->Control()->PlayDlg()->SelectWnd(0);
    // Counted after the state is reached, because the live request may itself hold a session; the
    // refused toggle must add none.
    const int before = m_f->site->RealStreamService()->OpenSessionCount();
    QCOMPARE(m_f->Main()->ToggleLocalRecord(0), -1);
    QCOMPARE(notifications(), QStringList{"Prompt: Window1 local record failed."});
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QCOMPARE(m_f->site->RealStreamService()->OpenSessionCount(), before);
}

void tst_LocalRecording::foreignFirstFrameChangesNothing()
{
    playWindow0();
    const int before = m_f->site->RealStreamService()->OpenSessionCount();
    // The live session of window 0 is passed as if it were a recording's. The slot expects no
    // session (-1), so the call is ignored and no record starts.
    QCOMPARE(m_f->Main()->OnLocalRecordStream(0, m_f->Info(0).session, nullptr), 0);
    QCOMPARE(m_f->Main()->LocalRecord(0).session, -1L);
    QCOMPARE(m_f->site->RealStreamService()->OpenSessionCount(), before);
    QCOMPARE(m_f->site->RecordAccessService()->RecordCount(), 0);
}

QTEST_MAIN(tst_LocalRecording)
#include "tst_LocalRecording.moc"
