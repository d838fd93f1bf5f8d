#include <Sim/SimFramePainter.h>
#include <Sim/SimLiveSink.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>

#include <QPainter>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

const int kWait = 10000;

/// What the draw callback of a port saw.
struct Drawn
{
    std::atomic<int> calls{0};
    std::atomic<bool> onGuiThread{false};
    QThread* gui = nullptr;
};

int onDraw(int, void* user)
{
    auto* drawn = static_cast<Drawn*>(user);
    if (QThread::currentThread() == drawn->gui)
        drawn->onGuiThread = true;
    ++drawn->calls;
    return 0;
}

} // namespace

/// The simulated render's frames: drawn on its own threads, shown by the window's paint.
class tst_SimRenderFrames : public QObject
{
    Q_OBJECT

private slots:
    void keptRoomsDrawLikeAFreshPicture_data();
    void keptRoomsDrawLikeAFreshPicture();
    void windowShowsFramesDrawnOffTheGuiThread();
};

void tst_SimRenderFrames::keptRoomsDrawLikeAFreshPicture_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QSize>("size");
    // In this order: one camera at two sizes and back, then another camera at the first size.
    QTest::newRow("small") << "Gate" << QSize(160, 90);
    QTest::newRow("larger") << "Gate" << QSize(320, 180);
    QTest::newRow("small again") << "Gate" << QSize(160, 90);
    QTest::newRow("other camera") << "Lobby" << QSize(160, 90);
    QTest::newRow("odd size") << "Lobby" << QSize(97, 61);
}

void tst_SimRenderFrames::keptRoomsDrawLikeAFreshPicture()
{
    QFETCH(QString, camera);
    QFETCH(QSize, size);
    Sim::SimFrame frame;
    frame.active = true;
    frame.cameraName = camera;
    frame.time = 1.7e9;
    frame.frames = 42;
    QImage fresh(size, QImage::Format_RGB32);
    {
        QPainter painter(&fresh);
        Sim::SimFramePainter::PaintPicture(&painter, size, camera, frame.time, frame.frames, false);
    }
    const QImage drawn = Sim::SimFramePainter::Draw(frame, size);
    QCOMPARE(drawn.size(), size);
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), fresh);
    frame.active = false;
    QVERIFY(Sim::SimFramePainter::Draw(frame, size).isNull());
}

void tst_SimRenderFrames::windowShowsFramesDrawnOffTheGuiThread()
{
    Sim::SimRenderService render;
    QWidget window;
    window.resize(320, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int port = 0;
    QCOMPARE(render.GetFreePort(0, window.winId(), &port), 0);
    Drawn drawn;
    drawn.gui = QThread::currentThread();
    QCOMPARE(render.SetDrawCallback(port, &onDraw, &drawn), 0);
    auto* live = static_cast<Sim::SimLiveSink*>(render.GetRenderId());
    live->OnLiveSessionOpened(5, false);
    QCOMPARE(render.BindSession(port, 5), 0);
    live->OnLiveSessionData(5, QStringLiteral("Gate"));

    QTRY_VERIFY_WITH_TIMEOUT(drawn.calls > 3, kWait);
    QVERIFY(!drawn.onGuiThread);
    // The window shows the picture: the dark ceiling band along its top.
    QTRY_COMPARE_WITH_TIMEOUT(window.grab().toImage().pixelColor(300, 6),
                              Sim::SimRenderSurface::BackgroundColor(), kWait);

    // Once the port is freed its callback is not called again.
    QCOMPARE(render.FreePort(port), 0);
    const int calls = drawn.calls;
    const qint64 draws = render.DrawCount();
    QTRY_VERIFY_WITH_TIMEOUT(render.DrawCount() > draws + 2, kWait);
    QCOMPARE(int(drawn.calls), calls);
}

QTEST_MAIN(tst_SimRenderFrames)
#include "tst_SimRenderFrames.moc"
