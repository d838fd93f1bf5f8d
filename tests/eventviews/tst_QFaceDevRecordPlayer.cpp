/*
 * Drives the record player and its progress bar against a simulated site. Fixture builds the site,
 * hands its resources to a player inside a host widget and starts the site's clock fast. A test
 * then calls the player, posts render messages or sends mouse events, and reads the outcome back
 * from the playback service (sessions), the render service (ports), the signals and the collected
 * notices. What the player does within the call is compared at once; what depends on the play
 * clock is awaited with the QTRY macros. Ranges are given in seconds relative to Fixture::now.
 */
#include "FaceEventViews/QFaceDevRecordPlayer.h"
#include "FaceEventViews/QPlaybackPlayerControl.h"
#include "Notices.h"
#include "Plugin/Services/CFaceDetectCommon.h"
#include "Plugin/Services/ResourceManagerList.h"
#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <Sim/SimSite.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QImage>
#include <QMouseEvent>
#include <QtTest>

#include <cstring>
#include <memory>

using Orlenta::QFaceDevRecordPlayer;
using Orlenta::QPlaybackPlayerControl;
using TestSupport::CameraId;
using TestSupport::Device;
using TestSupport::Notices;
using TestSupport::NoticeTexts;
using TestSupport::RecordingSince;

namespace {

// Milliseconds. The QTRY macros return as soon as their condition holds, so this generous limit
// costs time only when a test fails.
const int kWait = 10000;
const qint64 kGateDevice = 1001;
const qint64 kLobbyDevice = 1002; // records only a short span (see makeSite)
// Above 2147483647, so an id that passes through a signed 32-bit int on its way to the session
// would come out changed.
const qint64 kBigDevice = 3000000001LL;

// Gate and the big-id device record continuously from an hour ago; the lobby kept only
// [start - 300, start - 290].
Sim::SiteDescription makeSite()
{
    Sim::SiteDescription site;
    site.name = QStringLiteral("player test site");
    site.devices << Device(kGateDevice, "Gate", 4) << Device(kLobbyDevice, "Lobby", 1)
                 << Device(kBigDevice, "Car park", 2);
    site.recordings << RecordingSince(kGateDevice, -3600) << RecordingSince(kBigDevice, -3600);
    // A ten-second recording: ongoing is cleared and the end is given in the same relative seconds
    // as the begin. recordingThatEndsLaterStopsWithNoRecord() plays across this end.
    Sim::SiteRecording lobby = RecordingSince(kLobbyDevice, -300);
    lobby.ongoing = false;
    lobby.end.seconds = -290;
    site.recordings << lobby;
    return site;
}

// Whole seconds, so that the begin and end read back from the open requests can be compared
// exactly.
QDateTime at(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs);
}

/// A player as the detail dialogs hold it: made without a parent, moved into its page, given the
/// site's resources and initialised. The site's play clock runs fast.
struct Fixture
{
    Fixture() : site(makeSite()), now(QDateTime::currentSecsSinceEpoch())
    {
        // Set before the player gets its resources, so every playback of a test runs at this speed
        // and ranges of many seconds end within kWait.
        site.SetClockFactor(TestSupport::kFastClock);
        list = site.Resources();
        host.resize(482, 372);
        player = new QFaceDevRecordPlayer();
        // The player joins the host before host.show(), which then shows both. A child added to a
        // visible parent would stay hidden until shown itself. From here on the host owns the
        // player.
        player->setParent(&host);
        player->setGeometry(0, 0, 482, 372);
        host.show();
        player->SetResourceManager(&list);
        player->Init();
    }

    Sim::SimPlaybackService* playback() { return site.PlaybackService(); }
    Sim::SimRenderService* render() { return site.RenderService(); }

    /// Plays Gate channel 0 over [now + from, now + to].
    int play(qint64 from, qint64 to)
    {
        return player->PlaybackRecord(CameraId(kGateDevice, 0), at(now + from), at(now + to));
    }

    // Posts one port message and waits until the render has delivered its messages. The value
    // travels in dataOverFlag for each code, flow control included, and the fields not set here
    // stay zero. Tests that expect no reaction also run processEvents() before they check.
    void sendToPlayer(int code, int port, int value)
    {
        Pelm::RenderMessage message;
        std::memset(&message, 0, sizeof message);
        message.category = Pelm::RenderMessageCategoryPort;
        message.code = code;
        message.port = port;
        message.dataOverFlag = value;
        render()->PostMessage(message);
        render()->WaitForMessages();
    }

    // The order of these members matters on destruction, which runs backwards: host goes first and
    // deletes the player as its child, while list and site still exist for it to release its
    // session and port.
    Sim::SimSite site;
    qint64 now;
    ResourceManagerList list;
    QWidget host;
    QFaceDevRecordPlayer* player = nullptr;
};

} // namespace

class tst_QFaceDevRecordPlayer : public QObject
{
    Q_OBJECT
private slots:
    // The notices are shared by the tests of this process. Without clearing them, a notice of an
    // earlier test would break the checks for an empty list.
    void init() { Notices()->ClearNotifications(); }

    void playbackRecord_data();
    void playbackRecord();
    void missingServicesRefuseEverything();
    void noRecordingIsReported();
    void pausesAtRangeEnd();
    void seekRestartsWithinTheWholeRange();
    void seekToTheEndLeavesPlayerPausedAtEnd();
    void dataOverBeforeRangeEndPausesAtLastPosition();
    void recordingThatEndsLaterStopsWithNoRecord();
    void foreignReportsAndMessagesAreIgnored();
    void renderFlowControlHoldsAndReleasesTheSession();
    void surfacePressTogglesPause();
    void barDragPausesAndSeeksOnRelease();
    void closingReleasesSessionPortAndRegistrations();

    void barPosToValue_data();
    void barPosToValue();
    void barSetValueAndPaint();
};

// The session text repeats the device and the channel after the id, as in 1001$1$0$3#1001#3. Rows
// with the result -1 leave it empty, because playbackRecord() returns before comparing it.
void tst_QFaceDevRecordPlayer::playbackRecord_data()
{
    QTest::addColumn<QString>("cameraId");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("sessionText");

    QTest::newRow("four parts") << CameraId(kGateDevice, 3) << 20 << 0 << "1001$1$0$3#1001#3";
    QTest::newRow("64-bit device id")
        << CameraId(kBigDevice, 1) << 20 << 0 << "3000000001$1$0$1#3000000001#1";
    QTest::newRow("three parts") << "1001$1$0" << 20 << -1 << "";
    QTest::newRow("five parts") << "1001$1$0$3$9" << 20 << -1 << "";
    QTest::newRow("device not a number") << "x$1$0$3" << 20 << -1 << "";
    QTest::newRow("unknown device") << CameraId(77, 0) << 20 << -1 << "";
    QTest::newRow("unknown channel") << CameraId(kGateDevice, 9) << 20 << -1 << "";
    // A range needs a positive length: 0 and -5 seconds are refused with the same -1 as a
    // malformed id.
    QTest::newRow("begin equals end") << CameraId(kGateDevice, 0) << 0 << -1 << "";
    QTest::newRow("begin after end") << CameraId(kGateDevice, 0) << -5 << -1 << "";
}

void tst_QFaceDevRecordPlayer::playbackRecord()
{
    QFETCH(QString, cameraId);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(QString, sessionText);

    Fixture f;
    const qint64 begin = f.now - 100;
    QCOMPARE(f.player->PlaybackRecord(cameraId, at(begin), at(begin + length)), result);
    const auto requests = f.playback()->OpenRequests();
    // Holds for both outcomes: a refused argument is told by the return value alone, while a
    // missing recording also raises a notice, see noRecordingIsReported().
    QVERIFY(Notices()->Notifications().isEmpty());
    if (result != 0) {
        // A refusal has to come before anything is acquired: no session was asked for and no port
        // taken.
        QVERIFY(requests.empty());
        QVERIFY(!f.player->IsPlaying());
        QCOMPARE(f.render()->PortCount(), 0);
        return;
    }
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(QString::fromStdString(requests[0].cameraId), sessionText);
    // For a length of 20 the player shows now - 100 to now - 80, and the session is opened for now
    // - 100 to now - 70.
    QCOMPARE(qint64(requests[0].begin), begin);
    // The session asks for ten seconds more than the player shows.
    QCOMPARE(qint64(requests[0].end), begin + length + 10);
    QVERIFY(f.player->IsPlaying());
    // Port and session belong together: the render has to know which session feeds the port.
    QCOMPARE(f.render()->PortSession(f.player->Port()), f.player->Session());
    QVERIFY(f.playback()->IsSessionOpen(f.player->Session()));
}

void tst_QFaceDevRecordPlayer::missingServicesRefuseEverything()
{
    // The id and the range used below are well formed, so the -1 can come only from the empty
    // resource list. PlayPause() differs from the other calls: it answers 0 but leaves the player
    // unpaused. At the end of the test the player is also destroyed without services.
    ResourceManagerList empty;
    QFaceDevRecordPlayer player;
    player.SetResourceManager(&empty);
    player.Init();
    const QDateTime t = QDateTime::currentDateTime();
    QCOMPARE(player.PlaybackRecord(CameraId(kGateDevice, 0), t.addSecs(-20), t), -1);
    QCOMPARE(player.StopPlay(), -1);
    QCOMPARE(player.Seek(0.5f), -1);
    QCOMPARE(player.PlayPause(true), 0);
    QVERIFY(!player.IsPaused());
    QVERIFY(Notices()->Notifications().isEmpty());
}

void tst_QFaceDevRecordPlayer::noRecordingIsReported()
{
    Fixture f;
    QCOMPARE(f.play(600, 620), -1); // nothing is recorded in the future
    QCOMPARE(NoticeTexts(), QStringList{"Record is not found."});
    QCOMPARE(Notices()->Notifications().at(0).kind, ZtGUI::ZtMessageNotify::TextNotification);
    QVERIFY(!f.player->IsPlaying());
    // The failed opening leaves nothing behind, neither a session nor a port.
    QCOMPARE(f.playback()->OpenSessionCount(), 0);
    QCOMPARE(f.render()->PortCount(), 0);
}

// A finished range is a paused state, not a stopped one: IsPlaying() stays true and the port stays
// open, so the last picture remains and a seek can start again.
void tst_QFaceDevRecordPlayer::pausesAtRangeEnd()
{
    Fixture f;
    // Connected before playing starts, so the single signal counted below also shows that starting
    // emits none.
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);
    QCOMPARE(f.play(-60, -58), 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.player->IsFinished(), kWait);
    QVERIFY(f.player->IsPaused());
    QVERIFY(f.player->IsPlaying());
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(pauses.at(0).at(0).toBool(), true);
    QVERIFY(f.render()->IsPortPaused(f.player->Port()));
    QVERIFY(f.render()->GetPlayPosition(f.player->Port()) >= f.now - 58);
    // The session goes on to range end + 10; the player stops at the range end.
    QVERIFY(f.player->ProgressBar()->Value() > 0.4f);
    // The picture is for looking at; nothing is compared with it.
    f.host.grab().save(TestSupport::OutputDir() + "/record-player-at-range-end.png");
    // Neither the surface nor PlayPause resume a finished range.
    f.player->PlayPause(false);
    QVERIFY(f.player->IsPaused());
    QCOMPARE(pauses.count(), 1);
}

// A seek closes the running session and port and opens new ones. Its value is a share of the range
// first asked for, here 20 seconds from now - 100, so 0.5 starts at now - 90 while the end stays
// where it was.
void tst_QFaceDevRecordPlayer::seekRestartsWithinTheWholeRange()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    const int firstSession = f.player->Session();
    const int firstPort = f.player->Port();
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);

    QCOMPARE(f.player->Seek(0.5f), 0);
    QVERIFY(!f.playback()->IsSessionOpen(firstSession));
    QVERIFY(!f.render()->IsPortOpen(firstPort));
    auto requests = f.playback()->OpenRequests();
    QCOMPARE(int(requests.size()), 2);
    QCOMPARE(qint64(requests[1].begin), f.now - 90);
    QCOMPARE(qint64(requests[1].end), f.now - 80 + 10);
    // A successful seek announces "not paused" even though the player was already running.
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(pauses.at(0).at(0).toBool(), false);
    // The bar still measures the range the caller asked for.
    QTRY_VERIFY_WITH_TIMEOUT(f.player->ProgressBar()->Value() >= 0.5f, kWait);
    // The upper bound leaves four seconds of playing after the seek: 0.2 of 20 seconds.
    QVERIFY(f.player->ProgressBar()->Value() < 0.7f);

    QCOMPARE(f.player->Seek(0.25f), 0);
    requests = f.playback()->OpenRequests();
    QCOMPARE(int(requests.size()), 3);
    QCOMPARE(requests[2].cameraId, requests[0].cameraId);
    // Five seconds after the original begin: 0.25 of 20. Measured over the part left by the first
    // seek, it would land near now - 87.
    QCOMPARE(qint64(requests[2].begin), f.now - 95);
    // Two seeks later there is still one session and one port, so none of the replaced ones has
    // leaked.
    QCOMPARE(f.playback()->OpenSessionCount(), 1);
    QCOMPARE(f.render()->PortCount(), 1);
}

void tst_QFaceDevRecordPlayer::seekToTheEndLeavesPlayerPausedAtEnd()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);
    // The end state is reached within the call: paused, finished and the bar at 1.0 are checked
    // without waiting. The last signal is compared instead of the count, since the seek may
    // announce other states before it.
    QCOMPARE(f.player->Seek(1.0f), 0);
    QVERIFY(f.player->IsPlaying());
    QVERIFY(f.player->IsPaused());
    QVERIFY(f.player->IsFinished());
    QCOMPARE(f.player->ProgressBar()->Value(), 1.0f);
    QVERIFY(f.render()->IsPortPaused(f.player->Port()));
    QVERIFY(!pauses.isEmpty());
    QCOMPARE(pauses.last().at(0).toBool(), true);
    // A seek back plays again.
    QCOMPARE(f.player->Seek(0.0f), 0);
    QVERIFY(!f.player->IsPaused());
    QCOMPARE(pauses.last().at(0).toBool(), false);
    // The paused state is gone when Seek() returns, but the finished state may end a little later
    // and is awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!f.player->IsFinished(), kWait);
}

// Data over counts only for the player's own port and with a flag other than 0. It then ends
// playing as the range end does: paused, finished, port open, no notice.
void tst_QFaceDevRecordPlayer::dataOverBeforeRangeEndPausesAtLastPosition()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    const int port = f.player->Port();
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);

    f.sendToPlayer(Pelm::RenderCodeDataOver, port + 100, 1); // another port
    f.sendToPlayer(Pelm::RenderCodeDataOver, port, 0);       // not over yet
    QCoreApplication::processEvents();
    QVERIFY(pauses.isEmpty());
    QVERIFY(!f.player->IsPaused());

    // The device ends the stream early: the render shows what it has, then reports data over.
    QCOMPARE(f.playback()->EndSessionData(f.player->Session()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.player->IsFinished(), kWait);
    QVERIFY(f.player->IsPlaying());
    QVERIFY(f.player->IsPaused());
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(pauses.at(0).at(0).toBool(), true);
    QVERIFY(f.render()->IsPortOpen(port));
    // The bar stays at the last picture instead of jumping to the end. Below 0.5 means less than
    // ten of the twenty seconds were shown.
    QVERIFY(f.player->ProgressBar()->Value() < 0.5f);
    QVERIFY(Notices()->Notifications().isEmpty());
}

// Opening succeeds because the range begins inside the recording; about two seconds later the
// recording runs out. Unlike data over, this stops the player, releases session and port, and uses
// another notice text than a failed opening.
void tst_QFaceDevRecordPlayer::recordingThatEndsLaterStopsWithNoRecord()
{
    Fixture f;
    QSignalSpy noRecord(f.player, &QFaceDevRecordPlayer::SignalNoRecord);
    // The lobby's recording stops at now - 290, inside the range.
    QCOMPARE(f.player->PlaybackRecord(CameraId(kLobbyDevice, 0), at(f.now - 292), at(f.now - 280)),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(noRecord.count(), 1, kWait);
    QCOMPARE(NoticeTexts(), QStringList{"No record now"});
    QVERIFY(!f.player->IsPlaying());
    QCOMPARE(f.playback()->OpenSessionCount(), 0);
    QCOMPARE(f.render()->PortCount(), 0);
}

void tst_QFaceDevRecordPlayer::foreignReportsAndMessagesAreIgnored()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    QSignalSpy stops(f.player, &QFaceDevRecordPlayer::SignalStopPlay);
    QSignalSpy noRecord(f.player, &QFaceDevRecordPlayer::SignalNoRecord);
    const int session = f.player->Session();
    // Reports carry the listener they are meant for as a plain pointer. The cast to the interface
    // comes first, because the address of that base may differ from the address of the player
    // itself.
    void* own = static_cast<Pelm::IPlaybackListener*>(f.player);
    int other = 0;

    f.player->OnPlaybackStatus(Pelm::PlaybackNoRecord, session, 0, 0, &other);
    f.player->OnPlaybackOpened(Pelm::PlaybackFailed, session, 0, 0, &other);
    f.player->OnPlaybackStatus(Pelm::PlaybackOk, session, 0, 0, own);
    QCOMPARE(stops.count(), 0);

    // A report about a session this player closed before must not stop the new one.
    f.player->OnPlaybackStatus(Pelm::PlaybackNoRecord, session + 1000, 0, 0, own);
    QCOMPARE(stops.count(), 1);

    // Render messages of another category, for another port or of no kind.
    Pelm::RenderMessage message;
    std::memset(&message, 0, sizeof message);
    f.render()->PostMessage(message);
    // Code, port and flag now match a real data over message for this player, so the category
    // alone has to keep it from pausing.
    message.category = 1;
    message.code = Pelm::RenderCodeDataOver;
    message.port = f.player->Port();
    message.dataOverFlag = 1;
    f.render()->PostMessage(message);
    f.sendToPlayer(Pelm::RenderCodeFlowControl, f.player->Port() + 100, 1);
    QCoreApplication::processEvents();
    QVERIFY(f.player->IsPlaying());
    QVERIFY(!f.player->IsPaused());
    QVERIFY(!f.playback()->IsSessionPaused(session));
    QCOMPARE(noRecord.count(), 0);
    QVERIFY(Notices()->Notifications().isEmpty());

    // The device failing the session itself does stop it.
    QCOMPARE(f.playback()->FailSession(session), 0);
    QTRY_COMPARE_WITH_TIMEOUT(noRecord.count(), 1, kWait);
    QVERIFY(!f.player->IsPlaying());
    QCOMPARE(NoticeTexts(), QStringList{"No record now"});
}

// Two kinds of pause meet here. PlayPause() pauses the port; the session goes on delivering until
// the render's buffer is full and a flow control message holds it. Resuming drains the buffer, and
// the render then lets the session go on.
void tst_QFaceDevRecordPlayer::renderFlowControlHoldsAndReleasesTheSession()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    const int session = f.player->Session();
    f.player->PlayPause(true);
    // The paused port's buffer fills up: the render asks to hold the data back.
    QTRY_VERIFY_WITH_TIMEOUT(f.playback()->IsSessionPaused(session), kWait);
    QVERIFY(f.player->IsPaused());
    // Data time reached while the session is held. It can pass this value only if the session
    // really delivers again after the release.
    const double held = f.playback()->SessionDataTime(session);
    f.player->PlayPause(false);
    QTRY_VERIFY_WITH_TIMEOUT(!f.playback()->IsSessionPaused(session), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(f.playback()->SessionDataTime(session) > held, kWait);
    QVERIFY(!f.player->IsPaused());
}

void tst_QFaceDevRecordPlayer::surfacePressTogglesPause()
{
    Fixture f;
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);
    QWidget* surface = f.player->VideoSurface();
    // A press with nothing playing must not emit a signal or prepare a pause for the next
    // playback.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(pauses.count(), 0); // nothing plays yet

    QCOMPARE(f.play(-100, -80), 0);
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(pauses.count(), 0);
    // mouseClick() sends a press and a release, yet one signal is counted: the press toggles and
    // the release does nothing.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(pauses.count(), 1);
    QVERIFY(f.player->IsPaused());
    QVERIFY(f.render()->IsPortPaused(f.player->Port()));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(pauses.count(), 2);
    QCOMPARE(pauses.at(1).at(0).toBool(), false);
    QVERIFY(!f.render()->IsPortPaused(f.player->Port()));
}

void tst_QFaceDevRecordPlayer::barDragPausesAndSeeksOnRelease()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    QPlaybackPlayerControl* bar = f.player->ProgressBar();
    // The bar takes the bottom 10 pixels of 372 and the video surface the 362 above it, so the two
    // never overlap.
    QCOMPARE(bar->geometry(), QRect(0, 362, 482, 10));
    QCOMPARE(f.player->VideoSurface()->geometry(), QRect(0, 0, 482, 362));
    QSignalSpy pauses(f.player, &QFaceDevRecordPlayer::SignalPlayPause);

    // Sends the event straight to the bar in its own coordinates. As Qt reports it, a move has no
    // causing button, just the held ones, and a release no longer lists the released one.
    auto send = [bar](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, 5),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    // Pixel 241 of 482 is 0.5. The press alone pauses the player, before any move.
    send(QEvent::MouseButtonPress, 241, Qt::LeftButton);
    QVERIFY(bar->IsDragging());
    QVERIFY(f.player->IsPaused());
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(bar->Value(), 0.5f);
    send(QEvent::MouseMove, 120, Qt::LeftButton);
    QCOMPARE(bar->Value(), 120.0f / 482.0f);
    // While dragging only the bar's own values show.
    QCOMPARE(bar->SetValue(0.9f), -1);
    QCOMPARE(bar->Value(), 120.0f / 482.0f);

    send(QEvent::MouseButtonRelease, 120, Qt::NoButton);
    QVERIFY(!bar->IsDragging());
    // Two requests, the first playback and the one on release: moving the bar opens no session.
    const auto requests = f.playback()->OpenRequests();
    QCOMPARE(int(requests.size()), 2);
    // 20 * 120 / 482 is about 4.98 and the cast cuts it to 4, so the new session begins at now -
    // 96.
    QCOMPARE(qint64(requests[1].begin), f.now - 100 + qint64(20 * (120.0f / 482.0f)));
    QVERIFY(f.player->IsPlaying());
    QVERIFY(!f.player->IsPaused());
    QCOMPARE(pauses.last().at(0).toBool(), false);
}

// The player is deleted while it plays. If it stayed registered as listener or callback, the
// services would later call into a destroyed object. Deleting it also takes it out of the host's
// children, so the host does not delete it again.
void tst_QFaceDevRecordPlayer::closingReleasesSessionPortAndRegistrations()
{
    Fixture f;
    QCOMPARE(f.play(-100, -80), 0);
    QCOMPARE(f.playback()->ListenerCount(), 1);
    QCOMPARE(f.render()->CallbackCount(), 1);
    QCOMPARE(f.render()->PortCount(), 1);
    delete f.player;
    QCOMPARE(f.playback()->OpenSessionCount(), 0);
    QCOMPARE(f.render()->PortCount(), 0);
    QCOMPARE(f.playback()->ListenerCount(), 0);
    QCOMPARE(f.render()->CallbackCount(), 0);
}

// The value is x / width kept within 0 to 1, as in 25 / 100 = 0.25. A width of 0 gives 0 instead
// of a division by zero.
void tst_QFaceDevRecordPlayer::barPosToValue_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("value");
    QTest::newRow("zero width") << 5 << 0 << 0.0f;
    QTest::newRow("left of the first pixel") << 0 << 100 << 0.0f;
    QTest::newRow("negative") << -4 << 100 << 0.0f;
    QTest::newRow("inside") << 25 << 100 << 0.25f;
    QTest::newRow("at the width") << 100 << 100 << 1.0f;
    QTest::newRow("beyond") << 180 << 100 << 1.0f;
}

void tst_QFaceDevRecordPlayer::barPosToValue()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(float, value);
    QCOMPARE(QPlaybackPlayerControl::PosToValue(x, width), value);
}

// The bar lays itself out: full width, 10 pixels high, at the parent's bottom edge, so a height of
// 100 gives y 90 and a height of 60 gives y 50. The test never positions or shows it.
void tst_QFaceDevRecordPlayer::barSetValueAndPaint()
{
    QWidget parent;
    parent.resize(200, 100);
    auto* bar = new QPlaybackPlayerControl(&parent);
    parent.show();
    QCOMPARE(bar->geometry(), QRect(0, 90, 200, 10));
    parent.resize(300, 60);
    QCOMPARE(bar->geometry(), QRect(0, 50, 300, 10));
    parent.hide();
    // isHidden() is about the widget's own state, not about sitting in a hidden parent, so the bar
    // has to hide and show itself along with its parent.
    QVERIFY(bar->isHidden());
    parent.show();
    QVERIFY(bar->isVisible());

    // Values outside 0 to 1 are refused and the old value stays; they are not clamped as
    // PosToValue() does.
    QCOMPARE(bar->SetValue(-0.1f), -1);
    QCOMPARE(bar->SetValue(1.01f), -1);
    QCOMPARE(bar->Value(), 0.0f);
    QCOMPARE(bar->SetValue(0.25f), 0);
    const QImage image = bar->grab().toImage();
    // At 0.25 of 300 pixels the filled part is 75 wide: x 10 lies inside it and x 200 well
    // outside.
    QCOMPARE(image.pixelColor(10, 5), QColor("#0569FF"));
    // The rest is the dark colour at half strength over what lies below.
    const QColor rest = image.pixelColor(200, 5);
    QVERIFY(rest != QColor("#0569FF"));
    QVERIFY(rest.lightness() < parent.palette().color(QPalette::Window).lightness());
}

// Creates a QApplication, which the widgets of these tests need.
QTEST_MAIN(tst_QFaceDevRecordPlayer)
#include "tst_QFaceDevRecordPlayer.moc"
