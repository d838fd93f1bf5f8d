/*
 * Runs the engine against simulated services and checks what it does with sound, voice talk and
 * zoom. Each test builds its own EngineFixture, opens windows through it, and in most cases waits
 * for WndStatePlaying before calling the engine. The outcome is read back from return codes, the
 * window's play info, the call logs of the simulated services and the dialog, and the user
 * notices. Notices sit in a singleton shared by the whole process, so they are cleared before each
 * test. Talk results arrive after the starting call has returned, so they are polled with the QTRY
 * macros.
 */
#include "EngineFixture.h"

#include "FaceDetectRealPlay/ElectronicZoomMgr.h"
#include "FaceDetectRealPlay/PlayResultCode.h"

#include <ZtGUI/ZtMessageNotify.h>

#include <QtTest>

#include <algorithm>

using namespace Orlenta;
using Sim::SimRenderService;

namespace {

// Keeps the order in which the singleton lists the notices; talkErrorTexts compares whole lists
// and depends on it.
QStringList notices()
{
    QStringList texts;
    const auto all = ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->Notifications();
    for (const auto& notice : all)
        texts << notice.text;
    return texts;
}

void clearNotices()
{
    ZtGUI::ZtSingleton<ZtGUI::ZtMessageNotify>::Instance()->ClearNotifications();
}

// Matches the whole log entry, so counting "FreePort 1" does not pick up "FreePort 12". The cast
// gives QCOMPARE two operands of the same type.
int countOf(const std::vector<std::string>& calls, const std::string& call)
{
    return int(std::count(calls.begin(), calls.end(), call));
}

} // namespace

/// Sound, voice talk and electronic zoom of playing windows.
class tst_EngineMedia : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a notice from
    // one row cannot satisfy the next.
    void init() { clearNotices(); }
    void soundNeedsAPlayingWindow();
    void soundFollowsFocus();
    void talkStartsAndStops();
    void secondTalkIsRefused();
    // Qt Test pairs this slot with talkFailures by the _data suffix; renaming only one of them
    // would leave the test without rows.
    void talkFailures_data();
    void talkFailures();
    void refusedTalkResultFreesThePort();
    void talkErrorTexts();
    void wheelZoomsTheFocusedWindow();
    void rtpTalkIsNotAvailable();
    void rangeZoomAndPan();
};

void tst_EngineMedia::soundNeedsAPlayingWindow()
{
    EngineFixture f;
    // Has to be set before Open. Open still returns 0, but the stream gives no answer, so the
    // window is open without playing.
    f.site->RealStreamService()->SetNextOpen(Sim::SimRealStreamService::NoAnswer);
    QCOMPARE(f.Open(0), 0);
    // Drops what opening the window logged, so the empty log below speaks for OpenAudio alone: it
    // refuses before touching the render service.
    f.site->RenderService()->ClearPortCalls();
    QCOMPARE(f.engine->OpenAudio(0, 1, true, 0, false), -1);
    QVERIFY(f.site->RenderService()->PortCalls().empty());
    QCOMPARE(f.engine->OpenAudio(40, 1, true, 0, false), -1);
}

void tst_EngineMedia::soundFollowsFocus()
{
    EngineFixture f;
    QCOMPARE(f.Open(1), 0);
    QCOMPARE(f.Open(2, 1001, 1), 0);
    QVERIFY(f.WaitState(1, WndStatePlaying) && f.WaitState(2, WndStatePlaying));
    SimRenderService* render = f.site->RenderService();
    // Ports are read only after both windows play, because the checks below address the render
    // service by port and not by window.
    const int port1 = f.Info(1).renderPort;
    const int port2 = f.Info(2).renderPort;
    QCOMPARE(f.engine->OpenAudio(1, 1, true, 0, false), 0);
    QVERIFY(render->IsSoundOpen(port1, 0));
    QCOMPARE(f.Info(1).audio0, 1);
    QVERIFY(f.dialog->Calls().contains("SetToolBarBtnChecked 1 3 1"));

    // Losing focus closes the sound of port 1 but leaves audio0 at 1. That kept flag is what lets
    // the sound return when focus comes back. Window 2 was not switched on, so gaining focus does
    // not open its sound.
    emit f.dialog->Signals()->sgnScreenFoucsChanged(1, 2);
    QVERIFY(!render->IsSoundOpen(port1, 0));
    QVERIFY(!render->IsSoundOpen(port2, 0));
    QCOMPARE(f.Info(1).audio0, 1);
    emit f.dialog->Signals()->sgnScreenFoucsChanged(2, 1);
    QVERIFY(render->IsSoundOpen(port1, 0));

    // Armed after focus has returned to window 1, since that change opens a sound as well and
    // could use up the single failure.
    render->FailNext(SimRenderService::OpOpenSound);
    QCOMPARE(f.engine->OpenAudio(2, 1, true, 0, false), -1);
    QVERIFY(notices().contains("Open audio failed."));
}

void tst_EngineMedia::talkStartsAndStops()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 0), 0);
    // Saved now because stopping resets talkPort to -1, and the log entries checked later contain
    // this number.
    const int port = f.Info(0).talkPort;
    QVERIFY(port >= 1);
    QCOMPARE(f.site->TalkStreamService()->TalkingCamera(), QString("1001$1$0$0"));
    // The start call has already returned 0 and assigned a port, but talk1 changes only once the
    // result is delivered through the event loop.
    QTRY_COMPARE(f.Info(0).talk1, 1);
    QVERIFY(f.dialog->Calls().contains("RefreshToolBar 0 0"));
    const auto calls = f.site->RenderService()->PortCalls();
    QVERIFY(countOf(calls, "SetTalkAudioFormat " + std::to_string(port)) == 1);
    QVERIFY(countOf(calls, "SetTalkDataCallback " + std::to_string(port)) == 1);

    QCOMPARE(f.engine->StartStopAudioTalk(0, false, 0), 0);
    QCOMPARE(f.Info(0).talkPort, -1);
    QTRY_COMPARE(f.Info(0).talk1, 0);
    // Stopping again, and closing the window, never frees the talk port twice.
    QCOMPARE(f.engine->StartStopAudioTalk(0, false, 0), 0);
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    // The count covers the whole test: two stops and one close must add up to a single FreePort
    // for this port and a single stop of the talk stream.
    QCOMPARE(countOf(f.site->RenderService()->PortCalls(), "FreePort " + std::to_string(port)), 1);
    QCOMPARE(f.site->TalkStreamService()->StopCalls().size(), size_t(1));
}

void tst_EngineMedia::secondTalkIsRefused()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QCOMPARE(f.Open(1, 1001, 1), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying) && f.WaitState(1, WndStatePlaying));
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 0), 0);
    QTRY_COMPARE(f.Info(0).talk1, 1);
    const int starts = f.site->TalkStreamService()->StartCalls();
    // Returns 0 although no second talk begins, so the return code alone cannot show the refusal.
    // The unchanged start counter and the notice do.
    QCOMPARE(f.engine->StartStopAudioTalk(1, true, 0), 0);
    QCOMPARE(f.site->TalkStreamService()->StartCalls(), starts);
    QVERIFY(notices().contains("Sound talk error,audio talk has open."));
    // A talk of the other kind while this one runs is refused, and says so.
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 1), -1);
    QVERIFY(notices().contains("Sound talk error,open failed,can not open local to device voice."));
}

// The stop column holds the last stop call expected at the talk service, empty when there should
// be none. Two rows share the result -3 but differ here: without a talk port the stream has
// already been started and must be stopped again, while a failing talk count leaves no stream to
// stop.
void tst_EngineMedia::talkFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stop");
    QTest::newRow("busy") << 0 << -2 << QString();
    QTest::newRow("refused") << 1 << -1 << QString();
    QTest::newRow("no talk port") << 2 << -3 << "1001$1$0$0 1";
    QTest::newRow("bind fails") << 3 << -4 << "1001$1$0$0 1";
    QTest::newRow("talk count fails") << 4 << -3 << QString();
}

void tst_EngineMedia::talkFailures()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    QFETCH(QString, stop);
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    Sim::SimTalkStreamService* talk = f.site->TalkStreamService();
    SimRenderService* render = f.site->RenderService();
    // Faults are armed once the window plays, so that they hit the talk and not the opening of the
    // video.
    if (fault == 0)
        talk->RefuseNextStart(-7002);
    else if (fault == 1)
        talk->RefuseNextStart(0);
    else if (fault == 2)
        render->FailNext(SimRenderService::OpGetTalkPort);
    else if (fault == 3)
        render->FailNext(SimRenderService::OpBindSession);
    else
        render->FailNext(SimRenderService::OpGetTalkCount);
    // Taken while the video is playing, so an equal count afterwards means the failed talk left no
    // port of its own behind.
    const int ports = render->PortCount();
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 0), result);
    QCOMPARE(f.Info(0).talkPort, -1);
    // A talk port whose binding failed is given back.
    QCOMPARE(render->PortCount(), ports);
    // Calling back() on an empty container is undefined, so the case without a stop call is turned
    // into an empty string first.
    QCOMPARE(talk->StopCalls().empty() ? QString() : talk->StopCalls().back(), stop);
}

void tst_EngineMedia::refusedTalkResultFreesThePort()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    f.site->TalkStreamService()->SetStartResult(-1);
    const int ports = f.site->RenderService()->PortCount();
    // The start is accepted with 0; the refusal comes later as the talk result. Cleanup therefore
    // happens in the result handling and has to be waited for.
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 0), 0);
    QTRY_COMPARE(f.Info(0).talkPort, -1);
    QCOMPARE(f.Info(0).talk1, 0);
    QCOMPARE(f.site->RenderService()->PortCount(), ports);
    QTRY_VERIFY(
        notices().contains("Sound talk error,open failed,can not open local to device voice."));

    // A time-out of a running talk stops it.
    f.site->TalkStreamService()->SetStartResult(0);
    // Starting on the same window also shows that the refused attempt left nothing that blocks a
    // new talk.
    QCOMPARE(f.engine->StartStopAudioTalk(0, true, 0), 0);
    QTRY_COMPARE(f.Info(0).talk1, 1);
    f.site->TalkStreamService()->TimeOutTalk();
    QTRY_COMPARE(f.Info(0).talkPort, -1);
    QTRY_COMPARE(f.Info(0).talk1, 0);
}

void tst_EngineMedia::talkErrorTexts()
{
    EngineFixture f;
    // A failed stop gives two notices: the text for the code, then the general stop text.
    f.engine->ShowTalkError(false, -1);
    QCOMPARE(notices(),
             QStringList({"Sound talk error,param error.", "Sound talk error,Stop failed."}));
    clearNotices();
    // Five calls leave three texts: -2, -3 and -4 have one each, while 0 and the unknown code -9
    // add nothing when starting.
    f.engine->ShowTalkError(true, -2);
    f.engine->ShowTalkError(true, -3);
    f.engine->ShowTalkError(true, -4);
    f.engine->ShowTalkError(true, 0);
    f.engine->ShowTalkError(true, -9);
    QCOMPARE(notices(), QStringList({"Sound talk error,talking now.",
                                     "Sound talk error,get render port error.",
                                     "Sound talk error,band stream and render error."}));
}

void tst_EngineMedia::wheelZoomsTheFocusedWindow()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = f.Info(0);
    QWidget* cell = f.dialog->Cell(0);
    QPoint cursor = cell->mapToGlobal(QPoint(0, 0));
    // The lambda captures cursor by reference, so assigning to cursor below moves the pointer
    // position the engine sees.
    f.engine->ZoomManager()->SetCursorSource([&] { return cursor; });

    QCOMPARE(f.engine->OnMouseWheelZoom(0, 1, 1, true), -1); // not focused
    f.dialog->SetFocus(0);
    cursor = cell->mapToGlobal(QPoint(-5, 10));
    QCOMPARE(f.engine->OnMouseWheelZoom(0, 1, 1, true), -1); // outside
    cursor = cell->mapToGlobal(QPoint(0, 0));
    // With the pointer on the top left corner, that corner stays fixed while the region shrinks to
    // nine tenths: 1280 * 9 / 10 = 1152. QRect::right() is the last column inside, hence the + 1.
    QCOMPARE(f.engine->OnMouseWheelZoom(0, 120, 1, true), 0);
    const QRect shown = f.site->RenderService()->DisplayedRegion(info.renderPort);
    QCOMPARE(shown.topLeft(), QPoint(0, 0));
    QCOMPARE(shown.right() + 1, 1280 * 9 / 10);
    QVERIFY(f.dialog->Calls().contains("SetWndZoomSelectable 0 0"));

    // A wheel step that cannot read the picture size must leave the stored level at 1, or the step
    // back below would not end at the full picture.
    f.site->RenderService()->FailNext(SimRenderService::OpGetPictureSize);
    QCOMPARE(f.engine->OnMouseWheelZoom(0, 1, 1, true), -1);
    QCOMPARE(f.engine->ZoomManager()->Region(info.window, 1)->level, 1);

    QCOMPARE(f.engine->OnMouseWheelZoom(0, -120, 1, true), 0);
    QCOMPARE(f.site->RenderService()->DisplayedRegion(info.renderPort), QRect(0, 0, 1280, 720));
    QVERIFY(f.dialog->Calls().contains("SetWndZoomSelectable 0 1"));
    QCOMPARE(f.engine->ZoomManager()->Region(info.window, 1)->scaleX, 1.0);
}

void tst_EngineMedia::rtpTalkIsNotAvailable()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    SimRenderService* render = f.site->RenderService();
    const int ports = render->PortCount();
    render->ClearPortCalls();
    // This host's RTP library has no transport: the talk fails and leaves nothing behind.
    QCOMPARE(f.engine->OpenVideoTalk(0, 5000, "10.0.0.9", 5002, true), -1);
    QVERIFY(notices().contains("Sound talk error,open failed,can not open local to device voice."));
    QCOMPARE(f.Info(0).talkPort, -1);
    QCOMPARE(f.Info(0).talk1, 0);
    QCOMPARE(render->PortCount(), ports);
    const auto calls = render->PortCalls();
    // talkPort is already -1 again, so the port number is unknown and only the start of the entry
    // is compared. Finding it shows that the talk got as far as setting the audio format before it
    // failed.
    QVERIFY(std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
                return call.rfind("SetTalkAudioFormat", 0) == 0;
            }) != calls.end());
    QCOMPARE(f.engine->CloseVideoTalk(0), 0);
    QCOMPARE(f.engine->OpenVideoTalk(70, 5000, "10.0.0.9", 5002, false), -1);
    // Port and binding failures give the same -3 and -4 as the camera talk, and are reported
    // before the missing transport could yield -1.
    render->FailNext(SimRenderService::OpGetTalkPort);
    QCOMPARE(f.engine->OpenVideoTalk(0, 5000, "10.0.0.9", 5002, false), -3);
    render->FailNext(SimRenderService::OpBindSession);
    QCOMPARE(f.engine->OpenVideoTalk(0, 5000, "10.0.0.9", 5002, false), -4);
    QCOMPARE(render->PortCount(), ports);
}

void tst_EngineMedia::rangeZoomAndPan()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo info = f.Info(0);
    SimRenderService* render = f.site->RenderService();
    QCOMPARE(f.engine->RangeZoom(0, 0, 0, 160, 90), -1); // not focused
    f.dialog->SetFocus(0);
    // One window unit covers four picture pixels here (1280 / 320), so a drag of 4 units spans
    // just 16.
    QCOMPARE(f.engine->RangeZoom(0, 10, 10, 14, 14), -1); // below 31 picture pixels
    // Dragged from the lower right to the upper left: the corners are put in order first, and 160
    // by 90 units become 640 by 360 pixels.
    QCOMPARE(f.engine->RangeZoom(0, 160, 90, 0, 0), 0);
    QCOMPARE(render->DisplayedRegion(info.renderPort), QRect(0, 0, 640, 360));
    QRect rect;
    QSize picture;
    QVERIFY(f.engine->GetZoomRegion(0, &rect, &picture, 1));
    QCOMPARE(picture, QSize(1280, 720));
    QCOMPARE(rect.topLeft(), QPoint(0, 0));

    // A drag to the left moves the picture the other way, and stops at its edge.
    QCOMPARE(f.engine->PanZoom(0, 100, 100, 50, 100), 0);
    // 50 units to the left shift the region right by 50 * 641 / 320 = 100 pixels in integer
    // arithmetic. The same width of 641 appears in the ratio checked below.
    QCOMPARE(render->DisplayedRegion(info.renderPort).left(), 50 * 641 / 320);
    // From 100, a further 600 pixels would put the right edge near 1340, so the region stops at
    // 1280.
    QCOMPARE(f.engine->PanZoom(0, 300, 0, 0, 0), 0);
    QCOMPARE(render->DisplayedRegion(info.renderPort).right() + 1, 1280);
    QCOMPARE(f.engine->PanZoom(0, 0, 0, 320, 180), 0);
    QCOMPARE(render->DisplayedRegion(info.renderPort).topLeft(), QPoint(0, 0));

    QPoint centre;
    double ratio = 0;
    QVERIFY(f.engine->ZoomManager()->GetRegionCenter(info.window, 1, &centre, &ratio));
    QVERIFY(qAbs(ratio - 641.0 / 1280.0) < 1e-9);
    // The flag ends up in subPictureMode, 1 for true and 0 for false; the region goes back to the
    // full picture.
    QCOMPARE(f.engine->ResetElectronicZoom(0, true), 0);
    QCOMPARE(render->DisplayedRegion(info.renderPort), QRect(0, 0, 1280, 720));
    QCOMPARE(f.Info(0).subPictureMode, 1);
    QCOMPARE(f.engine->ResetElectronicZoom(0, false), 0);
    QCOMPARE(f.Info(0).subPictureMode, 0);
    // With the stored regions cleared, the centre query still succeeds and reports the unzoomed
    // ratio 1.0.
    QCOMPARE(f.engine->ZoomManager()->ClearRegions(info.window), 0);
    QVERIFY(f.engine->ZoomManager()->GetRegionCenter(info.window, 1, &centre, &ratio));
    QCOMPARE(ratio, 1.0);
    QCOMPARE(f.engine->ResetElectronicZoom(3, true), -1); // idle
}

// Supplies the application object that the dialog's widgets and the polled event loop need.
QTEST_MAIN(tst_EngineMedia)
#include "tst_EngineMedia.moc"
