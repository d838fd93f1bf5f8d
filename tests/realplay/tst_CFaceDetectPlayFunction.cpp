/*
 * Runs the play engine against the simulated stream, render, overlay and device services of a
 * fixture and checks what it does with its window table. A test opens a window, lets the
 * simulators answer, and then compares the window's record, the texts and calls recorded by the
 * dialog, and the simulators' call logs. Answers come in later through the Qt event loop, so
 * outcomes are read after WaitState, Settle or a QTRY check. Closing and teardown are judged by
 * what is left over: open sessions, open ports and registered callbacks.
 */
#include "EngineFixture.h"

#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/PlayResultCode.h"

#include <Pelm/RenderRecords.h>

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <thread>

using namespace Orlenta;
using Sim::SimRealStreamService;
using Sim::SimRenderService;

// QtTest runs the private slots one after another; a slot ending in _data is no test of its own
// but supplies the rows for the slot with the same stem. Each test builds its own EngineFixture,
// so no window, session or prepared fault carries over to the next.
class tst_CFaceDetectPlayFunction : public QObject
{
    Q_OBJECT

private slots:
    void openPlaysAndAttachesTheOverlay();
    void refusedOpenLeavesTheWindowIdle_data();
    void refusedOpenLeavesTheWindowIdle();
    void deviceRefusalFailsTheWindow();
    void openFailureIsShownAgainForTheSameStream();
    void eventsOfForeignSessionsChangeNothing();
    void eventsFromAHostThreadReachTheGuiThread();
    void closeNeverHandsTheHostZero();
    void sessionZeroIsASession();
    void openIntoAPlayingWindowClosesItFirst();
    void deviceOfflineAndBack();
    void offlineDeviceThatIsGoneKeepsItsText();
    void firstDataFailureOnlyWritesTheTitle();
    void switchStreamAnswersTheOpen();
    void exchangeKeepsWindowIndexes();
    void tableLookups();
    void windowSettings();
    void ruleAnswerOnlyReachesTheSessionsWindow();
    void deviceTypeFourHasNoOverlay();
    void streamBreakFreesThePort();
    void renderMessagesFilter();
    void tearDownUnregisters();
};

void tst_CFaceDetectPlayFunction::openPlaysAndAttachesTheOverlay()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), int(PlayOk));
    WndPlayInfo info = f.Info(0);
    // Open returns with the record filled but the video still pending. This has to be read before
    // the event loop runs, since the stream's answer moves the window on to playing.
    QCOMPARE(info.state, int(WndStateRequesting));
    QCOMPARE(info.cameraId, EngineFixture::Camera(1001, 0));
    QVERIFY(info.session >= 1);
    QVERIFY(info.renderPort >= 1);
    QCOMPARE(info.deviceType, 1);
    QCOMPARE(f.dialog->Text(0), QString("Video requesting..."));
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.dialog->Text(0), QString());
    QVERIFY(f.dialog->Calls().contains(QString("NotifyVideoState %1 0").arg("1001$1$0$0")));
    QVERIFY(f.dialog->Calls().contains("SetWndUpdatesEnabled 0 0"));
    Sim::SimIvsOverlayService* overlay = f.site->IvsOverlayService();
    const QString port = QString::number(info.renderPort);
    QVERIFY(overlay->Calls().contains("Attach " + port));
    QVERIFY(overlay->Calls().contains("SetLinkPictures " + port + " 6"));
    QVERIFY(overlay->Calls().contains("EnableKind " + port + " 1 0"));
    const QStringList pictures = overlay->LinkPictures(info.renderPort);
    QCOMPARE(pictures.size(), 6);
    QVERIFY(pictures[0].endsWith("theme1/real/fishlink/free1.png"));
    QVERIFY(pictures[5].endsWith("theme1/real/fishlink/active3.png"));
    // The rules are a separate answer of the device platform and may come later than the playing
    // state, hence the retrying comparison.
    QTRY_COMPARE(overlay->Rules(info.renderPort),
                 QByteArray("rules of 1001$1$0$0\nline 0 0 8191 8191\narea 100 100 4000 4000\n"));
    QTRY_VERIFY(f.site->RenderService()->FramesShown(info.renderPort) > 2);
}

void tst_CFaceDetectPlayFunction::refusedOpenLeavesTheWindowIdle_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("stream refused") << 0 << int(PlayStreamRefused);
    QTest::newRow("no port") << 1 << int(PlayNoPort);
    QTest::newRow("bind fails") << 2 << int(PlayBindFailed);
}

// Whichever step fails, the window must end as if it had not been opened: idle, with session and
// port 0. The caller gets the code of the failed step and the user a text.
void tst_CFaceDetectPlayFunction::refusedOpenLeavesTheWindowIdle()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    EngineFixture f;
    if (fault == 0)
        f.site->RealStreamService()->SetNextOpen(SimRealStreamService::Refuse);
    else
        f.site->RenderService()->FailNext(fault == 1 ? SimRenderService::OpGetFreePort
                                                     : SimRenderService::OpBindSession);
    QCOMPARE(f.Open(1), result);
    const WndPlayInfo info = f.Info(1);
    QCOMPARE(info.state, int(WndStateIdle));
    QCOMPARE(info.session, 0);
    QCOMPARE(info.renderPort, 0);
    QCOMPARE(f.dialog->Text(1), QString("Video open failed!"));
    QVERIFY(!f.engine->IsAnyVideoOpen());
    // Settling lets late simulator work finish, so a session or port counted afterwards has really
    // been left behind. In the bind row a port had already been handed out and must be freed
    // again.
    f.Settle();
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 0);
    QCOMPARE(f.site->RenderService()->PortCount(), 0);
}

// An offline device or unknown channel is no error for Open, which still returns PlayOk. The
// refusal arrives as a later event, and that event moves the window to failed and sets the text.
void tst_CFaceDetectPlayFunction::deviceRefusalFailsTheWindow()
{
    EngineFixture f;
    QCOMPARE(f.site->DeviceManager()->SetDeviceOnline(1001, false), 0);
    f.site->DeviceManager()->WaitForNotifications();
    QCOMPARE(f.Open(0), int(PlayOk));
    QVERIFY(f.WaitState(0, WndStateFailed));
    QCOMPARE(f.dialog->Text(0), QString("Device offline!"));
    QVERIFY(f.dialog->Calls().contains("NotifyVideoState 1001$1$0$0 1"));
    // Unknown channel of a known device.
    QCOMPARE(f.Open(1, 1001, 9), int(PlayOk));
    QVERIFY(f.WaitState(1, WndStateFailed));
    QCOMPARE(f.dialog->Text(1), QString("Unknow channel!"));
}

// A failure is remembered by camera and stream type, not by window. Window 1 asks for the same
// stream as window 0 and shows its failure at once; window 2 asks for type 2 and starts with the
// normal request text.
void tst_CFaceDetectPlayFunction::openFailureIsShownAgainForTheSameStream()
{
    EngineFixture f;
    SimRealStreamService* stream = f.site->RealStreamService();
    stream->SetNextOpen(SimRealStreamService::OpenFails, 20);
    QCOMPARE(f.Open(0), int(PlayOk));
    QVERIFY(f.WaitState(0, WndStateFailed));
    const QString failure = "Open video failed!Failed to get data!";
    QCOMPARE(f.dialog->Text(0), failure);
    QCOMPARE(f.Info(0).openFailure, 20);

    // The same camera and stream in another window shows the stored failure, also on its
    // time-out, which sets it requesting again.
    stream->SetNextOpen(SimRealStreamService::TimeOut);
    QCOMPARE(f.Open(1), int(PlayOk));
    QCOMPARE(f.dialog->Text(1), failure);
    // The time-out has been handled by now. Its own text, which window 2 shows below, must not
    // replace the stored failure.
    f.Settle();
    QCOMPARE(f.dialog->Text(1), failure);
    QCOMPARE(f.Info(1).state, int(WndStateRequesting));

    // Another stream type of it does not.
    stream->SetNextOpen(SimRealStreamService::TimeOut);
    QCOMPARE(f.Open(2, 1001, 0, 2), int(PlayOk));
    QCOMPARE(f.dialog->Text(2), QString("Video requesting..."));
    f.Settle();
    QCOMPARE(f.dialog->Text(2), QString("query stream timeout"));
}

// Reports name a session number and an idle record holds 0, so comparing numbers alone would match
// idle windows. The engine must also check that the window really holds a session.
void tst_CFaceDetectPlayFunction::eventsOfForeignSessionsChangeNothing()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), int(PlayOk));
    QVERIFY(f.WaitState(0, WndStatePlaying));
    // Closing resets the record, so the number has to be saved beforehand.
    const int old = f.Info(0).session;
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    f.dialog->ClearCalls();
    // Reports of the closed session and of session 0 reach the idle window's zero session.
    f.engine->OnStreamTimeOut(old, nullptr);
    f.engine->OnGetStreamResult(2, old, nullptr);
    f.engine->OnStreamTimeOut(0, nullptr);
    f.engine->OnOpenFailed(17, 0);
    f.engine->OnFirstStreamData(0, 0, nullptr);
    // A handler may have been queued instead of run at once; without this the empty call list
    // would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(f.dialog->Calls(), QStringList());
    QCOMPARE(f.Info(0).state, int(WndStateIdle));
}

// The host may report on a thread of its own, while Qt widgets belong to the GUI thread. The
// engine therefore has to hand the event over to the GUI thread's event loop before it touches the
// dialog.
void tst_CFaceDetectPlayFunction::eventsFromAHostThreadReachTheGuiThread()
{
    EngineFixture f;
    // The simulator stays silent, so the time-out text below can come only from the call made on
    // the host thread.
    f.site->RealStreamService()->SetNextOpen(SimRealStreamService::NoAnswer);
    QCOMPARE(f.Open(0), int(PlayOk));
    const long session = f.Info(0).session;
    f.dialog->ClearCalls();
    std::thread host([&] { f.engine->OnStreamTimeOut(session, nullptr); });
    // After the join the callback has returned, but the GUI thread has run no events yet. A dialog
    // call recorded at this point would have been made on the wrong thread.
    host.join();
    // Nothing happened on the host's thread; the GUI thread handles it.
    QCOMPARE(f.dialog->Calls(), QStringList());
    QTRY_COMPARE(f.dialog->Text(0), QString("query stream timeout"));
}

void tst_CFaceDetectPlayFunction::closeNeverHandsTheHostZero()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), int(PlayOk));
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = f.Info(0);
    f.site->RenderService()->ClearPortCalls();
    QCOMPARE(f.engine->CloseVideo(1, true), 0); // idle
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    QCOMPARE(f.engine->CloseVideo(0, true), 0); // again
    QCOMPARE(f.engine->CloseVideo(64, true), -1);
    QCOMPARE(f.engine->CloseAllVideo(), 0);
    const std::vector<long> closes = f.site->RealStreamService()->CloseCalls();
    // Five close requests, among them an idle window, a repeat and a bad index, end in one close
    // of the one real session.
    QCOMPARE(closes, std::vector<long>{info.session});
    const std::vector<std::string> calls = f.site->RenderService()->PortCalls();
    const std::string port = std::to_string(info.renderPort);
    QCOMPARE(int(std::count(calls.begin(), calls.end(), "StopPort " + port)), 1);
    const auto stop = std::find(calls.begin(), calls.end(), "StopPort " + port);
    const auto free = std::find(calls.begin(), calls.end(), "FreePort " + port);
    // The port must be stopped before it is freed. A missing StopPort would make stop equal to
    // end(), which cannot be less than free, so this also proves that the call was made.
    QVERIFY(stop < free && free != calls.end());
    // The text from the first space on is the port: StopPort 3 gives " 3". A tail of " 0" would
    // mean that the empty port of an idle window was passed to the render.
    for (const std::string& call : calls)
        QVERIFY2(call.substr(call.find(' ')) != " 0", call.c_str());
    QCOMPARE(f.Info(0).state, int(WndStateIdle));
    QCOMPARE(f.Info(0).wndIndex, 0);
    QCOMPARE(f.site->RenderService()->PortCount(), 0);
    QVERIFY(f.site->IvsOverlayService()->Calls().contains("Detach " +
                                                          QString::number(info.renderPort)));
}

// The host may number a session 0, the value an idle record holds too. Owning a session must
// therefore be told by more than the number, or session 0 would be lost or closed twice.
void tst_CFaceDetectPlayFunction::sessionZeroIsASession()
{
    EngineFixture f;
    SimRealStreamService* stream = f.site->RealStreamService();
    stream->SetNextSessionNumber(0);
    QCOMPARE(f.Open(0), int(PlayOk));
    QCOMPARE(f.Info(0).session, 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.Open(1, 1001, 1), int(PlayOk));
    QVERIFY(f.WaitState(1, WndStatePlaying));
    WndPlayInfo info;
    QCOMPARE(f.engine->GetPlayWndInfoBySessionid(0, 0, false, &info), 0);
    QCOMPARE(info.wndIndex, 0);

    // Idle and device-closed windows never close session 0 again; the window holding it does.
    QCOMPARE(f.engine->CloseVideo(2, true), 0);
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    QCOMPARE(stream->CloseCalls(), std::vector<long>{0});
    QCOMPARE(stream->SessionCamera(0), QString());
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    // The record still reads 0 after the close, yet the lookup must fail, because the window no
    // longer owns that session.
    QCOMPARE(f.engine->GetPlayWndInfoBySessionid(0, 0, false, &info), -1);
    QCOMPARE(stream->CloseCalls(), std::vector<long>{0});
    // The session of window 1 is the one left; closing session 0 must not have touched it.
    QCOMPARE(stream->OpenSessionCount(), 1);
}

void tst_CFaceDetectPlayFunction::openIntoAPlayingWindowClosesItFirst()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), int(PlayOk));
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const int first = f.Info(0).session;
    f.dialog->ClearCalls();
    QCOMPARE(f.Open(0, 1001, 1), int(PlayOk));
    // The replaced camera is announced with 2, unlike the 0 sent for a playing video and the 1 for
    // a failed one.
    QVERIFY(f.dialog->Calls().contains("NotifyVideoState 1001$1$0$0 2"));
    QCOMPARE(f.dialog->Text(0), QString("Video requesting..."));
    QCOMPARE(f.site->RealStreamService()->SessionCamera(first), QString());
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 1);
}

// Windows are chosen by the device of their camera: 0 and 1 show device 1001 and are closed, while
// window 2 shows 1002 and has to keep playing.
void tst_CFaceDetectPlayFunction::deviceOfflineAndBack()
{
    EngineFixture f;
    QCOMPARE(f.Open(0, 1001, 0), 0);
    QCOMPARE(f.Open(1, 1001, 1), 0);
    QCOMPARE(f.Open(2, 1002, 0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying) && f.WaitState(1, WndStatePlaying) &&
            f.WaitState(2, WndStatePlaying));
    QCOMPARE(f.engine->CloseVideoByDevID("1001", WndPlayInfo::kCloseReasonOffline), 0);
    for (int wnd : {0, 1}) {
        const WndPlayInfo info = f.Info(wnd);
        QCOMPARE(info.state, int(WndStateFailed));
        QCOMPARE(info.closeReason, WndPlayInfo::kCloseReasonOffline);
        // The port is released, but the record keeps its camera; the reopen below is given just
        // the device and must find the windows and channels again.
        QCOMPARE(info.renderPort, 0);
        QCOMPARE(f.dialog->Text(wnd), QString("Gate Device offline!"));
    }
    QCOMPARE(f.Info(2).state, int(WndStatePlaying));
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 1);

    QCOMPARE(f.engine->ReopenVideoByDevID("1001"), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying) && f.WaitState(1, WndStatePlaying));
    QCOMPARE(f.Info(1).cameraId, EngineFixture::Camera(1001, 1));
    // One session of device 1002 was kept and two were reopened, which makes three.
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 3);

    // Any other reason: "Device exception!".
    QCOMPARE(f.engine->CloseVideoByDevID("1002", 1), 0);
    QCOMPARE(f.dialog->Text(2), QString("Device exception!"));
    QCOMPARE(f.Info(2).state, int(WndStateFailed));
}

// Once the device is unknown, closing by device still releases session and port but leaves the
// display side alone. The playing state is then no proof that the window has a port.
void tst_CFaceDetectPlayFunction::offlineDeviceThatIsGoneKeepsItsText()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.site->DeviceManager()->RemoveDevice(1001), 0);
    // A known text is planted here so that a rewrite of any kind would show.
    f.dialog->SetWndText(0, "before", 1);
    QCOMPARE(f.engine->CloseVideoByDevID("1001", WndPlayInfo::kCloseReasonOffline), 0);
    // The stream is closed, but text, state and close reason stay as they were.
    QCOMPARE(f.dialog->Text(0), QString("before"));
    QCOMPARE(f.Info(0).state, int(WndStatePlaying));
    QCOMPARE(f.Info(0).closeReason, 0);
    QCOMPARE(f.Info(0).renderPort, 0);
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 0);
}

// An error on the first data is weaker than a failed open: the window stays requesting and keeps
// its text, and the tool bar title is written all the same.
void tst_CFaceDetectPlayFunction::firstDataFailureOnlyWritesTheTitle()
{
    EngineFixture f;
    f.site->RealStreamService()->SetNextOpen(SimRealStreamService::FirstDataFails, 9);
    QCOMPARE(f.Open(0), 0);
    f.Settle();
    QCOMPARE(f.Info(0).state, int(WndStateRequesting));
    QCOMPARE(f.dialog->Text(0), QString("Video requesting..."));
    QVERIFY(f.dialog->Calls().contains("SetToolBarTitle Gate - Cam 1"));
}

// Switching to another type goes through an open, so the caller sees that open's result, down to a
// refusal by the stream service.
void tst_CFaceDetectPlayFunction::switchStreamAnswersTheOpen()
{
    EngineFixture f;
    QCOMPARE(f.engine->SwitchStreamType(0, 2, false), int(PlayNoVideo));
    QCOMPARE(f.engine->SwitchStreamType(70, 2, false), int(PlayNoWindow));
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const int session = f.Info(0).session;
    // Type 1 is already running, so the request succeeds without a new session and the picture is
    // not interrupted.
    QCOMPARE(f.engine->SwitchStreamType(0, 1, false), 0);
    QCOMPARE(f.Info(0).session, session);
    QCOMPARE(f.engine->SwitchStreamType(0, 2, false), 0);
    QCOMPARE(f.site->RealStreamService()->SessionStreamType(f.Info(0).session), 2);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    f.site->RealStreamService()->SetNextOpen(SimRealStreamService::Refuse);
    QCOMPARE(f.engine->SwitchStreamType(0, 3, false), int(PlayStreamRefused));
}

// The two records change places, but wndIndex describes the slot and must stay behind. Otherwise
// window 3 would claim index 0 after the exchange.
void tst_CFaceDetectPlayFunction::exchangeKeepsWindowIndexes()
{
    EngineFixture f;
    QCOMPARE(f.engine->ExchangeVideoWindow(2, 2), -1);
    QCOMPARE(f.engine->ExchangeVideoWindow(0, 64), -1);
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo before = f.Info(0);
    QCOMPARE(f.engine->ExchangeVideoWindow(0, 3), 0);
    const WndPlayInfo moved = f.Info(3);
    QCOMPARE(moved.state, int(WndStatePlaying));
    QCOMPARE(moved.wndIndex, 3);
    QCOMPARE(moved.session, before.session);
    QCOMPARE(f.Info(0).state, int(WndStateIdle));
    QCOMPARE(f.Info(0).wndIndex, 0);
    QVERIFY(f.dialog->Calls().contains("ShowToolBar 3 1"));
}

void tst_CFaceDetectPlayFunction::tableLookups()
{
    EngineFixture f;
    WndPlayInfo info;
    QCOMPARE(f.engine->GetPlayWndInfo(64, &info), -1);
    QCOMPARE(f.engine->GetPlayWndInfo(-1, &info), -1);
    QCOMPARE(f.engine->GetPlayWndInfo(0, nullptr), -1);
    // Idle windows hold session 0: no lookup finds them.
    QCOMPARE(f.engine->GetPlayWndInfoBySessionid(0, 5, true, &info), -1);
    QCOMPARE(f.Info(0).session, 0);

    info = f.Info(2);
    info.wndIndex = 9;
    info.localRecording = 1;
    // The whole record is stored except for its index: the 9 is dropped in favour of slot 2, while
    // localRecording goes through.
    QCOMPARE(f.engine->SetPlayWndInfo(2, &info), 0);
    QCOMPARE(f.Info(2).wndIndex, 2);
    QCOMPARE(f.Info(2).localRecording, 1);
    QCOMPARE(f.Info(9).wndIndex, 9);

    int free = -1;
    f.dialog->SetCount(4);
    QCOMPARE(f.Open(0), 0);
    QCOMPARE(f.Open(3), 0);
    // Of four cells, 0 and 3 are in use. Asking from 3 gives 1, so the search must come back to
    // the lower indexes instead of ending at the last cell.
    QCOMPARE(f.engine->GetNextFreeWnd(3, &free), 0);
    QCOMPARE(free, 1);
    f.dialog->SetMultiWindow(false);
    QCOMPARE(f.engine->GetNextFreeWnd(3, &free), -1);
    QVERIFY(f.engine->IsAnyVideoOpen());
}

void tst_CFaceDetectPlayFunction::windowSettings()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = f.Info(0);
    QCOMPARE(f.engine->SetWndScaleMode(64, 1), -1);
    QCOMPARE(f.engine->SetWndScaleMode(0, 2), 0);
    QCOMPARE(f.Info(0).scaleMode, 2);
    // Scale mode 2 also hides the overlay's regions, which is the 0 in this call.
    QVERIFY(f.site->IvsOverlayService()->Calls().contains(
        QString("SetRegionsVisible %1 0").arg(info.renderPort)));
    QCOMPARE(f.engine->SetWndRenderMode(64, 1), int(PlayNoWindow));
    QCOMPARE(f.engine->SetWndRenderMode(0, 3), 0);
    QCOMPARE(f.Info(0).renderMode, 3);
    QCOMPARE(f.engine->QueryPortState(info.renderPort), 0);
    f.dialog->ClearCalls();
    QCOMPARE(f.engine->ShowStreamRate(&info, false), 0);
    QVERIFY(f.dialog->Calls().isEmpty());
    QCOMPARE(f.engine->ShowStreamRate(&info, true), 0);
    QVERIFY(f.dialog->Calls().value(0).endsWith("kbps, 1280*720"));
    WndPlayInfo broken = info;
    broken.cameraId = "not a camera";
    // A camera id that cannot be parsed gives -2 and a missing record -1, so a caller can tell
    // them apart.
    QCOMPARE(f.engine->ShowStreamInfo(&broken, false), -2);
    QCOMPARE(f.engine->ShowStreamInfo(nullptr, false), -1);
    f.engine->DetachComponent();
    // With the component detached, the same port number that gave 0 above now gives 1.
    QCOMPARE(f.engine->QueryPortState(info.renderPort), 1);
}

void tst_CFaceDetectPlayFunction::ruleAnswerOnlyReachesTheSessionsWindow()
{
    EngineFixture f;
    Sim::SimHalvikIntelligent* platform = f.site->HalvikSdk()->Intelligent();
    Sim::SimIvsOverlayService* overlay = f.site->IvsOverlayService();
    // The delay keeps the first answer pending while the window is closed and opened again.
    platform->SetAnswerDelayMs(300);
    QCOMPARE(f.Open(0), 0);
    const int firstPort = f.Info(0).renderPort;
    // Before the answer comes, the window is closed and opened anew with another session.
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    platform->SetAnswerDelayMs(0);
    QCOMPARE(f.Open(0, 1001, 1), 0);
    const WndPlayInfo second = f.Info(0);
    QVERIFY(platform->WaitIdle(5000));
    QTRY_VERIFY(!overlay->Rules(second.renderPort).isEmpty());
    QVERIFY(overlay->Rules(second.renderPort).startsWith("rules of 1001$1$0$1"));
    // Both answers were delivered, so the single SetRules call checked next shows that the engine
    // dropped the late one, not that it was lost on the way.
    QCOMPARE(platform->DeliveredCount(502), 2);
    QCOMPARE(overlay->CallsOf("SetRules").size(), 1);
    // The freed port may be given out again to the second open. In that case the first port number
    // rightly shows the second rules.
    QVERIFY(overlay->Rules(firstPort).isEmpty() || firstPort == second.renderPort);

    // Other message types are left alone.
    Halvik::HalvikCBMessage other;
    std::memset(&other, 0, sizeof other);
    other.messageType = 503;
    QCOMPARE(CFaceDetectPlayFunction::fIvsGetRullCallBack(0, &other, f.engine.get()), 0);
    QCOMPARE(CFaceDetectPlayFunction::fIvsGetRullCallBack(0, nullptr, f.engine.get()), -1);
    QCOMPARE(overlay->CallsOf("SetRules").size(), 1);
}

void tst_CFaceDetectPlayFunction::deviceTypeFourHasNoOverlay()
{
    EngineFixture f;
    QCOMPARE(f.Open(0, 1002, 0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    // A count of zero means something only after the platform has finished its pending work.
    QVERIFY(f.site->HalvikSdk()->Intelligent()->WaitIdle(5000));
    QCOMPARE(f.site->HalvikSdk()->Intelligent()->DeliveredCount(502), 0);
    const QStringList calls = f.site->IvsOverlayService()->Calls();
    QVERIFY(f.site->IvsOverlayService()->CallsOf("Attach").isEmpty());
    QVERIFY(f.site->IvsOverlayService()->CallsOf("SetLinkPictures").isEmpty());
    Q_UNUSED(calls);
}

void tst_CFaceDetectPlayFunction::streamBreakFreesThePort()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = f.Info(0);
    f.site->RealStreamService()->BreakSession(info.session);
    QTRY_COMPARE(f.dialog->Text(0), QString("Video Exception"));
    QCOMPARE(f.Info(0).renderPort, 0);
    // The port is already released while the session number stays in the record; closing the
    // window is a separate step further down.
    QCOMPARE(f.Info(0).session, info.session);
    QVERIFY(!f.site->RenderService()->IsPortOpen(info.renderPort));
    QVERIFY(!f.engine->ZoomManager()->HasWindow(info.window));
    // Closing it afterwards frees nothing twice.
    f.site->RenderService()->ClearPortCalls();
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    // The record's port is 0 by now, so closing must not reach the render at all. Freeing the old
    // number again could hit a port that has since been given to another window.
    QVERIFY(f.site->RenderService()->PortCalls().empty());

    // A re-got stream moves the window to its new session.
    QCOMPARE(f.Open(1), 0);
    QVERIFY(f.WaitState(1, WndStatePlaying));
    const int fresh = f.site->RealStreamService()->ReGetSession(f.Info(1).session);
    // The record has to take over the new number, or later events of the new session would not
    // find their window.
    QTRY_COMPARE(f.Info(1).session, fresh);
}

namespace {

// Builds a message with everything but category, code and port zeroed, so that a size or pause
// flag a test does not set is 0 instead of stack leftovers.
Pelm::RenderMessage renderMessage(int category, int code)
{
    Pelm::RenderMessage message;
    std::memset(&message, 0, sizeof message);
    message.category = category;
    message.code = code;
    message.port = 3;
    return message;
}

} // namespace

// Category and code both have to match before a signal is emitted. Messages 1/10 and 2/5 are
// accepted with 0 but ignored, a null message or engine gives -1, and 2/10 and 2/3 each reach a
// signal.
void tst_CFaceDetectPlayFunction::renderMessagesFilter()
{
    EngineFixture f;
    QSignalSpy size(f.engine.get(), &CFaceDetectPlayFunction::SignalEncChanged);
    QSignalSpy control(f.engine.get(), &CFaceDetectPlayFunction::SignalRtspCtrl);
    QSignalSpy over(f.engine.get(), &CFaceDetectPlayFunction::SignalDataOver);
    Pelm::RenderMessage message = renderMessage(1, 10);
    QCOMPARE(CFaceDetectPlayFunction::OnRenderMessage(&message, f.engine.get()), 0);
    message = renderMessage(2, 5);
    QCOMPARE(CFaceDetectPlayFunction::OnRenderMessage(&message, f.engine.get()), 0);
    QCOMPARE(CFaceDetectPlayFunction::OnRenderMessage(nullptr, f.engine.get()), -1);
    QCOMPARE(CFaceDetectPlayFunction::OnRenderMessage(&message, nullptr), -1);
    QCOMPARE(size.count() + control.count() + over.count(), 0);
    message = renderMessage(2, 10);
    message.width = 640;
    message.height = 480;
    CFaceDetectPlayFunction::OnRenderMessage(&message, f.engine.get());
    message = renderMessage(2, 3);
    message.control.paused = 1;
    CFaceDetectPlayFunction::OnRenderMessage(&message, f.engine.get());
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(1).toInt(), 640);
    QCOMPARE(control.at(0).at(1).toBool(), true);
}

// Registrations go in two steps. DetachComponent drops the real stream listener and the render
// callback; the talk listener and the platform callback are checked once the engine has been
// destroyed.
void tst_CFaceDetectPlayFunction::tearDownUnregisters()
{
    EngineFixture f;
    Sim::SimRenderService* render = f.site->RenderService();
    // The render service may hold other callbacks too, so the check is a drop by one from this
    // starting count.
    const int renderCallbacks = render->CallbackCount();
    QCOMPARE(f.site->RealStreamService()->ListenerCount(), 1);
    QCOMPARE(f.site->TalkStreamService()->ListenerCount(), 1);
    QCOMPARE(f.site->HalvikSdk()->Intelligent()->CallbackCount(), 1);
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    // Closing comes before the detach, because afterwards CloseVideo and OpenVideo answer
    // PlayNotReady.
    QCOMPARE(f.engine->CloseAllVideo(), 0);
    f.engine->DetachComponent();
    QCOMPARE(f.site->RealStreamService()->ListenerCount(), 0);
    QCOMPARE(render->CallbackCount(), renderCallbacks - 1);
    QCOMPARE(f.engine->CloseVideo(0, true), int(PlayNotReady));
    QCOMPARE(f.engine->OpenVideo(1, "1001$1$0$0", 1, 0, 0, false, true, -1, -1), int(PlayNotReady));
    // The engine goes while the site stays alive, so the simulators' counters can still be read
    // after its destructor.
    f.engine.reset();
    QCOMPARE(f.site->TalkStreamService()->ListenerCount(), 0);
    QCOMPARE(f.site->HalvikSdk()->Intelligent()->CallbackCount(), 0);
}

QTEST_MAIN(tst_CFaceDetectPlayFunction)
#include "tst_CFaceDetectPlayFunction.moc"
