/*
 * Takes a window from live video to a replay of its recent past and back, and checks the window
 * info, stream sessions and render ports along the way. The round trip depends on its order: set
 * the playback client, close live, start the replay, close the replay, resume live. The query test
 * hands record lists to the engine directly instead of waiting for a server. Each test builds its
 * own fixture, so no engine state carries over from one to the next.
 */
#include "EngineFixture.h"

#include "FaceDetectRealPlay/PlayResultCode.h"

#include <QtTest>

#include <cstring>

using namespace Orlenta;

/// Instant replay of a live window, engine side.
class tst_InstantReplay : public QObject
{
    Q_OBJECT

private slots:
    void needsAPlaybackClient();
    void replaysAndReturnsToLive();
    void queryAnswers();
    void invalidPlayTimeKeepsThePosition();
};

void tst_InstantReplay::needsAPlaybackClient()
{
    EngineFixture f;
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const WndPlayInfo before = f.Info(0);
    // Without a playback client both calls are refused before they touch the window: session and
    // render port must still equal the copy taken above, so live video goes on undisturbed.
    QCOMPARE(f.engine->StartInstantReplay(0, 1, 2), int(PlayNotReady));
    QCOMPARE(f.engine->CloseInstantReplay(0, true), int(PlayNotReady));
    QCOMPARE(f.Info(0).session, before.session);
    QCOMPARE(f.Info(0).renderPort, before.renderPort);
    QCOMPARE(f.engine->SetPlaybackClient(nullptr), int(PlayNotReady));
}

void tst_InstantReplay::replaysAndReturnsToLive()
{
    EngineFixture f;
    QCOMPARE(f.engine->SetPlaybackClient(f.site->PlaybackService()), 0);
    QCOMPARE(f.Open(0), 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    const uint32_t now = uint32_t(QDateTime::currentSecsSinceEpoch());
    // Live gives up its port and session first, so the port read after the replay has started can
    // only be the replay's own.
    QCOMPARE(f.engine->CloseLiveForReplay(0), 0);
    QCOMPARE(f.Info(0).renderPort, 0);
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 0);
    QCOMPARE(f.engine->StartInstantReplay(0, now - 120, now - 60), 0);
    WndPlayInfo info = f.Info(0);
    QCOMPARE(info.instantReplay, 1);
    QCOMPARE(info.replayPosition, now - 120);
    QCOMPARE(info.replayRequestedEnd, now - 60);
    QVERIFY(info.renderPort >= 1);
    QTRY_VERIFY(f.site->RenderService()->FramesShown(info.renderPort) > 1);
    // The position advances with playback, so it is held between the requested start and now
    // instead of being compared with one value.
    QTRY_VERIFY(f.engine->GetInstantReplayTime(0) >= int64_t(now - 120));
    QVERIFY(f.engine->GetInstantReplayTime(0) < int64_t(now));
    // Times and error codes share one return value; an unknown window answers with the code.
    QCOMPARE(f.engine->GetInstantReplayTime(70), int64_t(PlayNoWindow));

    QCOMPARE(f.engine->CloseInstantReplay(0, true), 0);
    // info is the copy taken during the replay, so it still names the replay's port after the
    // window has let go of it.
    QVERIFY(!f.site->RenderService()->IsPortOpen(info.renderPort));
    QCOMPARE(f.engine->ResumeLiveVideo(0), 0);
    QCOMPARE(f.Info(0).instantReplay, 0);
    QVERIFY(f.WaitState(0, WndStatePlaying));
    QCOMPARE(f.site->RealStreamService()->OpenSessionCount(), 1);
    QCOMPARE(f.engine->CloseVideo(0, true), 0);
    QCOMPARE(f.site->RenderService()->PortCount(), 0);
}

void tst_InstantReplay::queryAnswers()
{
    EngineFixture f;
    int client = 0;
    QCOMPARE(f.engine->SetQueryClient(&client), 0);
    const QDateTime base(QDate(2024, 3, 5), QTime(7, 0, 0));
    // The answers passed in below name no window: they belong to the one prepared here, index 2,
    // which the message counts from one as Window3.
    f.engine->PrepareRecordQuery(2, uint32_t(base.toSecsSinceEpoch()),
                                 uint32_t(base.addSecs(3600).toSecsSinceEpoch()));
    QSignalSpy messages(f.engine.get(), &CFaceDetectPlayFunction::sgnMsg);
    Pelm::RecordFileInfo none;
    // A list that exists but holds no records reports "no record" with -1; a null list answers 0.
    QCOMPARE(f.engine->OnQueryRecords(&none, 0, nullptr), -1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QString("Window3 has no record!"));
    QCOMPARE(f.engine->OnQueryRecords(nullptr, 0, nullptr), 0);

    // A span before the position is left out; one that spans it starts at the position.
    Pelm::RecordFileInfo records[2];
    std::memset(records, 0, sizeof records);
    // With the position at 07:00, the span 06:00 to 06:30 is dropped and 06:50 to 07:20 becomes
    // 07:00 to 07:20, which is base plus 1200 seconds.
    const int spans[2][12] = {{2024, 3, 5, 6, 0, 0, 2024, 3, 5, 6, 30, 0},
                              {2024, 3, 5, 6, 50, 0, 2024, 3, 5, 7, 20, 0}};
    for (int i = 0; i < 2; ++i) {
        // Each row holds the six begin numbers, then the six end numbers, so the end starts at
        // index 6.
        std::memcpy(records[i].begin, spans[i], sizeof records[i].begin);
        std::memcpy(records[i].end, spans[i] + 6, sizeof records[i].end);
    }
    f.engine->SetPlaybackClient(f.site->PlaybackService());
    QSignalSpy notified(f.engine.get(), &CFaceDetectPlayFunction::sgnQueryInfoNotify);
    QCOMPARE(f.engine->OnQueryRecords(records, 2, nullptr), 0);
    QTRY_COMPARE(notified.count(), 1);
    QCOMPARE(notified.at(0).at(0).toInt(), 2);
    const WndPlayInfo info = f.Info(2);
    QCOMPARE(info.replaySpans.size(), size_t(1));
    QCOMPARE(info.replaySpans[0].begin, uint32_t(base.toSecsSinceEpoch()));
    QCOMPARE(info.replaySpans[0].end, uint32_t(base.addSecs(1200).toSecsSinceEpoch()));
    QCOMPARE(info.replayRecordsEnd, uint32_t(base.addSecs(1200).toSecsSinceEpoch()));
    QVERIFY(f.dialog->Calls().contains("ShowInstantReplayBar 2 1"));
    QVERIFY(f.dialog->Calls().contains("SetInstantReplayRecords 2 0"));
}

void tst_InstantReplay::invalidPlayTimeKeepsThePosition()
{
    EngineFixture f;
    WndPlayInfo info = f.Info(1);
    info.instantReplay = 1;
    info.renderPort = 999; // the render knows no such port: no valid play time
    info.replayPosition = 1234;
    info.replayRecordsEnd = 5000;
    QCOMPARE(f.engine->SetPlayWndInfo(1, &info), 0);
    // Waiting for this call proves that a position update has run; without it the compare below
    // could pass merely because nothing had happened yet.
    QTRY_VERIFY(f.dialog->Calls().contains("SetInstantReplayPos 1 0"));
    QCOMPARE(f.Info(1).replayPosition, uint32_t(1234));
}

QTEST_MAIN(tst_InstantReplay)
#include "tst_InstantReplay.moc"
