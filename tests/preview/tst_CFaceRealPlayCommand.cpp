/*
 * Runs window commands against a simulated site and checks their whole effect, including what must
 * stay unchanged. init() gives each row a fresh fixture with a camera playing in the focused
 * window 0. A row then sends one command, either through CFaceRealPlayCommand or through the main
 * window's OnWindowCommand(), and hands an expected Outcome to verify(). That method compares the
 * window's record, the render, the stream service, the capture store and the open-video table with
 * it. The last test replaces the stream with a multi-play one and looks at the capture record
 * itself.
 */
#include "PreviewFixture.h"

#include "FaceDetectRealPlay/QPicAccessCtrl.h"
#include "FaceDetectRealPlay/RealPlayBtnType.h"
#include "PreviewMainWnd/CFaceRealPlayCommand.h"
#include "PreviewMainWnd/VideoOpenManager.h"

#include "TestEnvironment.h"

#include <Sim/SimCaptureStore.h>
#include <Sim/SimRealStreamService.h>
#include <Sim/SimRenderService.h>
#include <ZtGUI/ZtMessageBox.h>

#include <QtTest>

using namespace Orlenta;

namespace {

/// What a command leaves behind in the focused window 0 and around it.
struct Outcome
{
    // The defaults describe a window that plays its main stream with nothing else going on, so a
    // data row sets just the fields its command changes.
    int state = WndStatePlaying;
    int streamType = StreamMain;
    QList<int> sound{0, 0}; ///< the render plays the window's tracks 0 and 1
    bool talking = false;
    bool recording = false;
    int captures = 0;
    bool fullScreen = false;
    bool remembered = true; ///< the window's open-video entry still names its camera
};

} // namespace

// Lets Outcome travel through the data table's columns and QFETCH; the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

/// The window commands on a playing focused window: the context menu's commands through
/// ExecuteCommand and the tool-bar's buttons through the main window's OnWindowCommand, each
/// checked by what it did to the window, its stream, the recording and the capture store.
class tst_CFaceRealPlayCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void executeCommand_data();
    void executeCommand();
    void toolBarButton_data();
    void toolBarButton();
    void captureOfAMultiPlayStreamNamesNoChannel();

private:
    void verify(const Outcome& expected);

    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    // Declared after m_env so that it is destroyed first, while the environment still exists.
    std::unique_ptr<PreviewFixture> m_f;
};

void tst_CFaceRealPlayCommand::initTestCase()
{
    m_env = std::make_unique<TestSupport::TestEnvironment>();
    const QByteArray work = m_env->WorkDir().toUtf8();
    // Captures and records go below the environment's work directory. The file is written before
    // init() builds the first fixture.
    QVERIFY(m_env->WriteConfigFile("SystemConfig.ini", "[FileConfig]\nCapturePath=" + work +
                                                           "/captures\nRecordPath=" + work +
                                                           "/records\n"));
}

void tst_CFaceRealPlayCommand::init()
{
    m_f = std::make_unique<PreviewFixture>();
    m_f->OpenByTree(0, 1001, 0);
    // If the video does not start, the failure here keeps the test function from running on a
    // window that is not playing.
    QVERIFY(m_f->WaitPlaying(0));
    // ExecuteCommand() takes no window number and works on the focused window, so window 0 has to
    // be selected.
    m_f->Control()->PlayDlg()->SelectWnd(0);
}

void tst_CFaceRealPlayCommand::cleanup()
{
    // Each executeCommand row queues an answer, even for commands that ask nothing; a leftover
    // must not answer a box in a later test.
    ZtGUI::ZtMessageBox::ClearScript();
    m_f.reset();
}

void tst_CFaceRealPlayCommand::verify(const Outcome& expected)
{
    // A reopened stream and a capture answer arrive later; the rest is done at once.
    QTRY_COMPARE(m_f->Info(0).state, expected.state);
    // Read after the wait, so that the session and render port are those of the reopened stream
    // and not of the one it replaced.
    const WndPlayInfo info = m_f->Info(0);
    // A closed window's record holds stream type 0, so the row's own stream type counts just while
    // playing.
    QCOMPARE(info.streamType, expected.state == WndStateIdle ? 0 : expected.streamType);
    Sim::SimRenderService* render = m_f->site->RenderService();
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE((QList<int>{render->IsSoundOpen(info.renderPort, 0),
                         render->IsSoundOpen(info.renderPort, 1)}),
             expected.sound);
    QCOMPARE(info.IsTalking(), expected.talking);
    // A session of -1 means that no local recording runs for the window.
    QCOMPARE(m_f->Main()->LocalRecord(0).session != -1, expected.recording);
    // The cast gives both sides the same type, which the comparison macro requires; the store's
    // size is a size_t.
    QTRY_COMPARE(int(m_f->site->CaptureStore()->Records().size()), expected.captures);
    QCOMPARE(m_f->Main()->IsFullScreen(), expected.fullScreen);
    OpenVideoInfo entry;
    QCOMPARE(m_f->Main()->OpenVideoTable().GetOpenVideoInfo(0, entry) && !entry.cameraId.empty(),
             expected.remembered);
    // The window's record could name the new stream type while the old stream still runs, so the
    // service is asked what the session really delivers. A closed window has no session to ask
    // about.
    if (expected.state == WndStatePlaying)
        QCOMPARE(m_f->site->RealStreamService()->SessionStreamType(info.session),
                 expected.streamType);
}

void tst_CFaceRealPlayCommand::executeCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer"); // of the close-all confirmation
    QTest::addColumn<Outcome>("expected");
    // Stored as int because the column is int: a row value's type must match its column exactly,
    // which is also why the commands are cast.
    const int ok = ZtGUI::ZtMessageBox::Ok;
    const Outcome unchanged;
    Outcome closed;
    closed.state = WndStateIdle;
    closed.remembered = false;
    Outcome full;
    full.fullScreen = true;
    Outcome recording;
    recording.recording = true;
    Outcome captured;
    captured.captures = 1;
    Outcome assist1;
    assist1.streamType = StreamAssist;
    Outcome assist2;
    assist2.streamType = StreamAssist2;
    Outcome audio0;
    audio0.sound = {1, 0};
    Outcome audio1;
    audio1.sound = {0, 1};
    Outcome talking;
    talking.talking = true;

    QTest::newRow("full screen") << int(CmdFullScreen) << ok << full;
    QTest::newRow("close video") << int(CmdCloseVideo) << ok << closed;
    // Just window 0 has a video, so closing all leaves the same outcome as closing one. The next
    // row answers Cancel and expects the video to go on playing.
    QTest::newRow("close all, confirmed") << int(CmdCloseAllVideo) << ok << closed;
    QTest::newRow("close all, declined")
        << int(CmdCloseAllVideo) << int(ZtGUI::ZtMessageBox::Cancel) << unchanged;
    QTest::newRow("local record") << int(CmdLocalRecord) << ok << recording;
    QTest::newRow("capture picture") << int(CmdCapturePicture) << ok << captured;
    QTest::newRow("main stream shown already") << int(CmdMainStream) << ok << unchanged;
    QTest::newRow("assist stream 1") << int(CmdAssistStream1) << ok << assist1;
    QTest::newRow("assist stream 2") << int(CmdAssistStream2) << ok << assist2;
    // Each audio command opens one track and leaves the other silent: this one gives {1, 0}, the
    // second audio gives {0, 1}.
    QTest::newRow("audio") << int(CmdAudio) << ok << audio0;
    QTest::newRow("second audio") << int(CmdSecondAudio) << ok << audio1;
    QTest::newRow("talk") << int(CmdTalk) << ok << talking;
    // Values without a command of their own, -1 here and 5 below, must leave the window as it was.
    QTest::newRow("menu's stream type item") << -1 << ok << unchanged;
    QTest::newRow("no such command") << 5 << ok << unchanged;
}

void tst_CFaceRealPlayCommand::executeCommand()
{
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(Outcome, expected);
    // The answer has to be queued before the command runs, since the confirmation is asked while
    // it executes.
    ZtGUI::ZtMessageBox::SetScriptedAnswers({answer});
    auto* capture = new QPicAccessCtrl(&m_f->resources, m_f->Main());
    capture->SetCaptureService(m_f->site->CaptureStore());
    CFaceRealPlayCommand commands;
    commands.SetResourceManager(&m_f->resources);
    QCOMPARE(commands.SetContext(m_f->Control(), capture, m_f->Main()), 0);
    commands.ExecuteCommand(command);
    verify(expected);
    // Reached even when verify() fails, because a failed comparison there returns from verify()
    // alone. The control lets go of the capture store before cleanup() destroys the fixture.
    capture->DetachServices();
}

void tst_CFaceRealPlayCommand::toolBarButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Outcome>("expected");
    Outcome closed;
    closed.state = WndStateIdle;
    closed.remembered = false;
    Outcome recording;
    recording.recording = true;
    Outcome captured;
    captured.captures = 1;
    Outcome audio0;
    audio0.sound = {1, 0};
    Outcome talking;
    talking.talking = true;
    QTest::newRow("CaptchPicture") << int(BtnCaptchPicture) << captured;
    QTest::newRow("LocalRecord") << int(BtnLocalRecord) << recording;
    QTest::newRow("Audio") << int(BtnAudio) << audio0;
    QTest::newRow("PtzSoundTalk") << int(BtnPtzSoundTalk) << talking;
    QTest::newRow("CloseVideo") << int(BtnCloseVideo) << closed;
    // A button this path does not act on still returns 0 from OnWindowCommand() and changes
    // nothing.
    QTest::newRow("other button") << int(BtnZoomIn) << Outcome();
}

void tst_CFaceRealPlayCommand::toolBarButton()
{
    QFETCH(int, button);
    QFETCH(Outcome, expected);
    QCOMPARE(m_f->Main()->OnWindowCommand(0, button, nullptr), 0);
    verify(expected);
}

void tst_CFaceRealPlayCommand::captureOfAMultiPlayStreamNamesNoChannel()
{
    // Frees window 0 from the video that init() opened, so that the multi-play stream can take its
    // place.
    m_f->Control()->CloseVideo(0, true);
    m_f->Control()->OpenVideo(1, "1001$1$0$1", StreamMultiPlay, 0, false, false, true, -1, -1);
    QVERIFY(m_f->WaitPlaying(0));
    m_f->Control()->PlayDlg()->SelectWnd(0);
    QCOMPARE(m_f->Info(0).streamType, int(StreamMultiPlay));
    QCOMPARE(m_f->Main()->OnWindowCommand(0, BtnCaptchPicture, nullptr), 0);
    // The capture answer arrives later. Waiting for the record also guards the front() call below,
    // which needs a store that is not empty.
    QTRY_COMPARE(m_f->site->CaptureStore()->Records().size(), size_t(1));
    const Pelm::PictureCaptureRecord record = m_f->site->CaptureStore()->Records().front();
    // A multi-play picture shows no single channel, so a fixed name stands in the channel field,
    // while the device name and camera id are still those of the opened camera.
    QCOMPARE(QString::fromUtf8(record.channelName), QString("MultiChannel"));
    QCOMPARE(QString::fromUtf8(record.deviceName), QString("Gate"));
    QCOMPARE(QString::fromUtf8(record.cameraId), QString("1001$1$0$1"));
}

QTEST_MAIN(tst_CFaceRealPlayCommand)
#include "tst_CFaceRealPlayCommand.moc"
