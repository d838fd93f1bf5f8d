#include <Sim/SimPlaybackService.h>
#include <Sim/SimRecordingIndex.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>
#include <Sim/SiteDescription.h>

#include "SiteBuilders.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QMutex>
#include <QtTest>

#include <cmath>
#include <cstring>

using Sim::SimPlaybackService;
using Sim::SimRecordingIndex;
using Sim::SimRenderService;
using TestSupport::kFastClock;

namespace {

const int kWait = 10000;

/// Records the render's messages as they come, with the thread they came on.
struct MessageLog
{
    static int callback(const Pelm::RenderMessage* message, void* user)
    {
        if (!message || !user)
            return -1;
        auto* log = static_cast<MessageLog*>(user);
        QMutexLocker lock(&log->mutex);
        log->messages.append(*message);
        log->onGuiThread = log->onGuiThread || QThread::currentThread() == qApp->thread();
        return 0;
    }

    QList<Pelm::RenderMessage> take(int code)
    {
        QMutexLocker lock(&mutex);
        QList<Pelm::RenderMessage> found;
        for (const auto& m : messages) {
            if (m.code == code)
                found.append(m);
        }
        return found;
    }

    bool cameOnGuiThread()
    {
        QMutexLocker lock(&mutex);
        return onGuiThread;
    }

    QMutex mutex;
    QList<Pelm::RenderMessage> messages;
    bool onGuiThread = false;
};

/// Records the playback client's reports.
class ReportLog : public Pelm::IPlaybackListener
{
public:
    struct Report
    {
        QString kind;
        int code = 0;
        int session = 0;
        uint32_t time = 0;
        void* user = nullptr;
    };

    int OnPlaybackOpened(int code, int session, uint32_t begin, uint32_t, void* user) override
    {
        return add({"opened", code, session, begin, user});
    }
    int OnPlaybackProgress(int session, uint32_t time, void* user) override
    {
        return add({"progress", 0, session, time, user});
    }
    int OnPlaybackClosed(int session, void* user) override
    {
        return add({"closed", 0, session, 0, user});
    }
    int OnPlaybackStatus(int code, int session, uint32_t time, int, void* user) override
    {
        return add({"status", code, session, time, user});
    }

    QList<Report> of(const QString& kind)
    {
        QMutexLocker lock(&m_mutex);
        QList<Report> found;
        for (const Report& r : qAsConst(m_reports)) {
            if (r.kind == kind)
                found.append(r);
        }
        return found;
    }
    bool onGuiThread()
    {
        QMutexLocker lock(&m_mutex);
        return m_onGuiThread;
    }

private:
    int add(const Report& report)
    {
        QMutexLocker lock(&m_mutex);
        m_reports.append(report);
        m_onGuiThread = m_onGuiThread || QThread::currentThread() == qApp->thread();
        return 0;
    }

    QMutex m_mutex;
    QList<Report> m_reports;
    bool m_onGuiThread = false;
};

Sim::SiteDescription site()
{
    Sim::SiteDescription description;
    description.devices << TestSupport::Device(1001, "Gate", {TestSupport::Channel(2, "Entrance")});
    return description;
}

int countColor(const QImage& image, const QColor& color, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == color;
    }
    return n;
}

} // namespace

class tst_SimMediaServices : public QObject
{
    Q_OBJECT
private slots:
    void recordingIndex_data();
    void recordingIndex();
    void siteRecordings_data();
    void siteRecordings();

    void renderDrawsIntoItsWindowAndFollowsIt();
    void renderRefusesWhatItCannotDo();
    void playbackRefusesRequests_data();
    void playbackRefusesRequests();
    void playbackSendsDataAndReportsTheEndOfARecording();
    void renderReportsSizeAndDataOver();
};

void tst_SimMediaServices::recordingIndex_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("stretchEnd");

    // Spans of camera 7/1: [100, 200) and [200, 250) touch, [300, 400) apart, every camera of
    // device 7 records [500, now = 1000].
    QTest::newRow("inside") << 120.0 << 130.0 << true << 120.0 << 250.0;
    QTest::newRow("touching spans make one") << 199.0 << 260.0 << true << 199.0 << 250.0;
    QTest::newRow("begins in a gap") << 260.0 << 320.0 << true << 300.0 << 400.0;
    QTest::newRow("all in a gap") << 260.0 << 290.0 << false << 0.0 << 0.0;
    QTest::newRow("ongoing reaches now") << 900.0 << 2000.0 << true << 900.0 << 1000.0;
    QTest::newRow("after now") << 1001.0 << 2000.0 << false << 0.0 << 0.0;
    QTest::newRow("before everything") << 0.0 << 100.0 << false << 0.0 << 0.0;
}

void tst_SimMediaServices::recordingIndex()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, found);
    QFETCH(double, first);
    QFETCH(double, stretchEnd);

    SimRecordingIndex index;
    index.Add(7, 1, 200, 250, false);
    index.Add(7, 1, 100, 200, false);
    index.Add(7, 1, 300, 400, false);
    index.Add(7, -1, 500, 0, true);
    index.Add(8, 1, 0, 5000, false);  // another device
    index.Add(7, 1, 600, 550, false); // ends before it begins: ignored
    const double now = 1000;

    double start = -1;
    QCOMPARE(index.FirstRecorded(7, 1, from, to, now, &start), found);
    if (!found)
        return;
    QCOMPARE(start, first);
    SimRecordingIndex::Stretch stretch;
    QVERIFY(index.StretchAt(7, 1, start, now, &stretch));
    QCOMPARE(stretch.end, stretchEnd);
    QCOMPARE(stretch.ongoing, stretchEnd == now);
}

void tst_SimMediaServices::siteRecordings_data()
{
    QTest::addColumn<QByteArray>("recordings");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<qint64>("begin"); // resolved with a site start of 1000
    QTest::addColumn<bool>("ongoing");

    QTest::newRow("every camera from the start")
        << QByteArray(R"([{ "device": "*", "channel": "*", "begin": 0 }])") << true << qint64(0)
        << -1 << qint64(1000) << true;
    QTest::newRow("one channel, fixed times")
        << QByteArray(R"([{ "device": "3000000001", "channel": 2,
                            "begin": "2024-05-01T10:00:00Z", "end": "2024-05-01T11:00:00Z" }])")
        << true << qint64(3000000001LL) << 2 << qint64(1714557600) << false;
    QTest::newRow("relative, before the start")
        << QByteArray(R"([{ "device": 1001, "begin": -60, "end": 30 }])") << true << qint64(1001)
        << -1 << qint64(940) << false;
    QTest::newRow("bad device") << QByteArray(R"([{ "device": "gate", "begin": 0 }])") << false
                                << qint64(0) << 0 << qint64(0) << false;
    QTest::newRow("negative channel")
        << QByteArray(R"([{ "device": 1001, "channel": -2, "begin": 0 }])") << false << qint64(0)
        << 0 << qint64(0) << false;
    QTest::newRow("bad time") << QByteArray(R"([{ "begin": "yesterday" }])") << false << qint64(0)
                              << 0 << qint64(0) << false;
}

void tst_SimMediaServices::siteRecordings()
{
    QFETCH(QByteArray, recordings);
    QFETCH(bool, ok);
    QFETCH(qint64, device);
    QFETCH(int, channel);
    QFETCH(qint64, begin);
    QFETCH(bool, ongoing);

    Sim::SiteDescription description;
    QString error;
    QCOMPARE(Sim::SiteDescription::Parse(R"({ "name": "s", "devices": [], "recordings": )" +
                                             recordings + "}",
                                         &description, &error),
             ok);
    if (!ok) {
        QVERIFY(error.contains("recording"));
        return;
    }
    QCOMPARE(description.recordings.size(), 1);
    const Sim::SiteRecording& r = description.recordings.first();
    QCOMPARE(r.deviceId, device);
    QCOMPARE(r.channel, channel);
    QCOMPARE(r.begin.Resolve(1000), begin);
    QCOMPARE(r.ongoing, ongoing);
}

void tst_SimMediaServices::renderDrawsIntoItsWindowAndFollowsIt()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimRenderService render;
    Sim::SiteDescription description = site();
    SimPlaybackService playback(description, now);
    playback.AddRecording(1001, 2, now - 600, 0, true);

    QWidget top;
    top.resize(400, 300);
    auto* window = new QWidget(&top);
    window->setGeometry(0, 0, 160, 120);
    top.show();
    int port = 0;
    QCOMPARE(render.GetFreePort(1, window->winId(), &port), 0);
    auto* surface = window->findChild<Sim::SimRenderSurface*>();
    QVERIFY(surface);
    QCOMPARE(surface->geometry(), window->rect());
    QVERIFY(surface->testAttribute(Qt::WA_TransparentForMouseEvents));

    const int session = playback.OpenPlaybackByTime(
        "1001$1$0$2", uint32_t(now - 100), uint32_t(now - 60), render.GetPlaybackRenderId(),
        &render, nullptr, 1, nullptr, 0, 0);
    QVERIFY(session >= 0);
    QCOMPARE(render.BindSession(port, session), 0);
    QCOMPARE(render.GetPlayPosition(port), now - 100);
    QTRY_VERIFY_WITH_TIMEOUT(render.FramesShown(port) > 3, kWait);

    // Bigger, then moved into another parent and made bigger again.
    window->resize(320, 240);
    QCOMPARE(surface->geometry(), QRect(0, 0, 320, 240));
    QWidget other;
    other.resize(500, 400);
    window->setParent(&other);
    window->show();
    other.show();
    window->resize(480, 360);
    QCOMPARE(surface->parentWidget(), window);
    QCOMPARE(surface->geometry(), QRect(0, 0, 480, 360));
    const qint64 frames = render.FramesShown(port);
    QTRY_VERIFY_WITH_TIMEOUT(render.FramesShown(port) > frames + 3, kWait);
    const QImage image = window->grab().toImage();
    QCOMPARE(image.size(), QSize(480, 360));
    image.save(TestSupport::OutputDir() + "/sim-render-port.png");
    // The picture covers the whole window, the corner far from the texts too: neither the
    // window's own colour nor the black of an empty port shows there, and the ceiling band runs
    // along the top.
    const QRect corner(360, 200, 100, 100);
    QCOMPARE(countColor(image, window->palette().color(QPalette::Window), corner), 0);
    QCOMPARE(countColor(image, Qt::black, corner), 0);
    QCOMPARE(image.pixelColor(470, 8), Sim::SimRenderSurface::BackgroundColor());

    // A paused port shows the same frame on and on.
    QCOMPARE(render.Pause(port), 0);
    const qint64 position = render.GetPlayPosition(port);
    const qint64 draws = render.DrawCount();
    QTRY_VERIFY_WITH_TIMEOUT(render.DrawCount() > draws + 1, kWait); // the frame of the pause
    const qint64 pausedFrames = render.FramesShown(port);
    const qint64 pausedDraws = render.DrawCount();
    QTRY_VERIFY_WITH_TIMEOUT(render.DrawCount() > pausedDraws + 2, kWait);
    QCOMPARE(render.FramesShown(port), pausedFrames);
    QCOMPARE(render.GetPlayPosition(port), position);

    QCOMPARE(render.StopPlayback(port), 0);
    QCOMPARE(render.GetPlayPosition(port), -1);
    QCOMPARE(render.ReleasePlaybackPort(port), 0);
    QVERIFY(!window->findChild<Sim::SimRenderSurface*>());
    QCOMPARE(render.PortCount(), 0);
    QCOMPARE(playback.ClosePlayback(session), 0);
}

void tst_SimMediaServices::renderRefusesWhatItCannotDo()
{
    SimRenderService render;
    QWidget window;
    int port = 0;
    QCOMPARE(render.GetFreePort(1, WId(0), &port), -1);
    QCOMPARE(render.GetFreePort(1, window.winId(), nullptr), -1);
    QCOMPARE(render.GetFreePort(2, window.winId(), &port), 0);
    QCOMPARE(render.ReleasePlaybackPort(port), -1); // not a playback port
    QCOMPARE(render.BindSession(port, -1), -1);
    QCOMPARE(render.BindSession(port, 5), 0);
    QCOMPARE(render.BindSession(port, 6), -1); // already bound
    QCOMPARE(render.FreePort(port), 0);
    QCOMPARE(render.FreePort(port), -1);
    QCOMPARE(render.Pause(port), -1);
    QCOMPARE(render.GetPlayPosition(port), -1);
    for (double factor : {0.0, -2.0, std::nan("")})
        QCOMPARE(render.SetClockFactor(factor), -1);
    QCOMPARE(render.ClockFactor(), 1.0);

    MessageLog log;
    QCOMPARE(render.RegisterMsgCallback(nullptr, &log), -1);
    QCOMPARE(render.RegisterMsgCallback(&MessageLog::callback, &log), 0);
    QCOMPARE(render.RegisterMsgCallback(&MessageLog::callback, &log), -1);
    QCOMPARE(render.UnregisterMsgCallback(&MessageLog::callback, &log), 0);
    QCOMPARE(render.UnregisterMsgCallback(&MessageLog::callback, &log), -1);
}

void tst_SimMediaServices::playbackRefusesRequests_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("from"); // seconds from now
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownRender");

    QTest::newRow("plays") << "1001$1$0$2#1001#2" << -100 << -80 << 1 << true;
    QTest::newRow("render id of no render") << "1001$1$0$2" << -100 << -80 << 1 << false;
    QTest::newRow("other play mode") << "1001$1$0$2" << -100 << -80 << 2 << true;
    QTest::newRow("empty range") << "1001$1$0$2" << -80 << -80 << 1 << true;
    QTest::newRow("unknown channel") << "1001$1$0$3" << -100 << -80 << 1 << true;
    QTest::newRow("unknown device") << "1009$1$0$2" << -100 << -80 << 1 << true;
    QTest::newRow("bad camera id") << "1001$1$2" << -100 << -80 << 1 << true;
    QTest::newRow("not recorded") << "1001$1$0$2" << -900 << -700 << 1 << true;
}

void tst_SimMediaServices::playbackRefusesRequests()
{
    QFETCH(QString, camera);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, mode);
    QFETCH(bool, ownRender);

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimRenderService render;
    SimPlaybackService playback(site(), now);
    playback.AddRecording(1001, 2, now - 600, 0, true);
    int other = 0;
    const int session = playback.OpenPlaybackByTime(
        camera.toStdString(), uint32_t(now + from), uint32_t(now + to),
        ownRender ? render.GetPlaybackRenderId() : &other, &render, nullptr, mode, nullptr, 0, 0);
    const bool plays = QByteArray(QTest::currentDataTag()) == "plays";
    QCOMPARE(session >= 0, plays);
    QCOMPARE(playback.OpenSessionCount(), plays ? 1 : 0);
    const auto requests = playback.OpenRequests();
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(requests[0].session, session);
}

void tst_SimMediaServices::playbackSendsDataAndReportsTheEndOfARecording()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimRenderService render;
    SimPlaybackService playback(site(), now);
    // Recorded up to now - 197: a session from now - 200 runs out of recording after 3 s.
    playback.AddRecording(1001, 2, now - 300, now - 197);
    ReportLog log;
    QCOMPARE(playback.AddListener(&log, 0), 0);
    QCOMPARE(playback.AddListener(&log, 0), -1);
    int user = 0;
    const int session =
        playback.OpenPlaybackByTime("1001$1$0$2", uint32_t(now - 200), uint32_t(now - 180),
                                    render.GetPlaybackRenderId(), &render, &user, 1, nullptr, 0, 0);
    QVERIFY(session >= 0);
    // One second goes at once.
    QVERIFY(playback.SessionDataTime(session) >= now - 199);

    QCOMPARE(playback.PausePlayback(session), 0);
    QVERIFY(playback.IsSessionPaused(session));
    const double held = playback.SessionDataTime(session);
    const qint64 ticks = playback.TickCount();
    QTRY_VERIFY_WITH_TIMEOUT(playback.TickCount() > ticks + 2, kWait);
    QCOMPARE(playback.SessionDataTime(session), held);
    // A faster clock leaves the data sent so far as it is.
    QCOMPARE(playback.SetClockFactor(0.0), -1);
    QCOMPARE(playback.SetClockFactor(kFastClock), 0);
    QCOMPARE(playback.ClockFactor(), kFastClock);
    QCOMPARE(playback.SessionDataTime(session), held);
    QCOMPARE(playback.ResumePlayback(session, 0.0f), -1);
    QCOMPARE(playback.ResumePlayback(session, 1.0f), 0);

    QTRY_COMPARE_WITH_TIMEOUT(log.of("status").size(), 1, kWait);
    const auto status = log.of("status").first();
    QCOMPARE(status.code, int(Pelm::PlaybackNoRecord));
    QCOMPARE(status.session, session);
    QCOMPARE(qint64(status.time), now - 197);
    QCOMPARE(status.user, static_cast<void*>(&user));
    QCOMPARE(playback.SessionDataTime(session), double(now - 197));
    QCOMPARE(log.of("opened").size(), 1);
    QCOMPARE(log.of("opened").first().user, static_cast<void*>(&user));
    QVERIFY(!log.of("progress").isEmpty());

    QCOMPARE(playback.ClosePlayback(session), 0);
    QCOMPARE(playback.ClosePlayback(session), -1);
    playback.WaitForReports();
    QCOMPARE(log.of("closed").size(), 1);
    QVERIFY(!log.onGuiThread());
    QCOMPARE(playback.RemoveListener(&log), 0);
    QCOMPARE(playback.RemoveListener(&log), -1);
}

void tst_SimMediaServices::renderReportsSizeAndDataOver()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    SimRenderService render;
    SimPlaybackService playback(site(), now);
    playback.AddRecording(0, -1, now - 600, 0, true);
    QCOMPARE(render.SetClockFactor(kFastClock), 0);
    QCOMPARE(playback.SetClockFactor(kFastClock), 0);
    MessageLog log;
    QCOMPARE(render.RegisterMsgCallback(&MessageLog::callback, &log), 0);

    QWidget window;
    window.show();
    int port = 0;
    QCOMPARE(render.GetFreePort(1, window.winId(), &port), 0);
    const int session = playback.OpenPlaybackByTime(
        "1001$1$0$2", uint32_t(now - 100), uint32_t(now - 98), render.GetPlaybackRenderId(),
        &render, nullptr, 1, nullptr, 0, 0);
    QCOMPARE(render.BindSession(port, session), 0);

    QTRY_COMPARE_WITH_TIMEOUT(log.take(Pelm::RenderCodeDataOver).size(), 1, kWait);
    const auto over = log.take(Pelm::RenderCodeDataOver).first();
    QCOMPARE(over.category, int(Pelm::RenderMessageCategoryPort));
    QCOMPARE(over.port, port);
    QCOMPARE(over.dataOverFlag, 1);
    QCOMPARE(render.GetPlayPosition(port), now - 98);
    const auto sizes = log.take(Pelm::RenderCodePictureSize);
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().width, SimRenderService::kPictureWidth);
    QCOMPARE(sizes.first().height, SimRenderService::kPictureHeight);
    QVERIFY(!log.cameOnGuiThread());

    QCOMPARE(render.UnregisterMsgCallback(&MessageLog::callback, &log), 0);
    QCOMPARE(render.StopPlayback(port), 0);
    QCOMPARE(render.ReleasePlaybackPort(port), 0);
    QCOMPARE(playback.ClosePlayback(session), 0);
}

QTEST_MAIN(tst_SimMediaServices)
#include "tst_SimMediaServices.moc"
