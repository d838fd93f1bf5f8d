// bench_engine: 64 live windows of the simulated site opened through the play engine and left to
// play, beside a raw baseline that draws the same synthetic frames into 64 plain widgets on a
// timer with no engine code. Prints one line: frames painted per second over all windows for both,
// their ratio (at least 0.8 is expected) and the GUI thread's CPU time per painted frame. The
// windows that failed to open or play are reported on standard error.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayDialogSignals.h"

#include <Sim/SimRenderSurface.h>
#include <Sim/SimSite.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWindows = 64;
const int kSeconds = 4;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    qint64 paints = 0;
};

/// An 8 by 8 grid of cells, as the preview page lays out 64 windows.
class Grid
{
public:
    Grid()
    {
        m_top.resize(1280, 720);
        for (int i = 0; i < kWindows; ++i) {
            auto* cell = new QWidget(&m_top);
            cell->setGeometry((i % 8) * 160, (i / 8) * 90, 160, 90);
            m_cells.push_back(cell);
        }
        m_top.show();
        for (QWidget* cell : m_cells)
            cell->winId();
    }
    QWidget* Cell(int i) const { return m_cells[size_t(i)]; }
    QWidget* Top() { return &m_top; }

private:
    QWidget m_top;
    std::vector<QWidget*> m_cells;
};

class BenchPlayDialog : public Orlenta::IVideoPlayDialog
{
public:
    Orlenta::PlayDialogSignals* Signals() override { return &m_signals; }
    void SetWndText(int, const QString&, int) override {}
    void SetToolBarTitle(const QString&) override {}
    void ShowToolBar(bool, int) override {}
    void SetToolBarBtnChecked(int, int, bool) override {}
    void RefreshToolBar(int) override {}
    void SetWndScale(int, int, int, int) override {}
    int GetWndScaleMode(int) override { return 0; }
    void SetWndSubPictureMode(int, int) override {}
    void SetWndZoomSelectable(int, bool) override {}
    void SetSubPictureSelectable(int, int, bool) override {}
    void SetWndLayoutMode(int, int) override {}
    void SetWndDragEnable(int, bool) override {}
    void NotifyVideoState(const std::string&, int) override {}
    void ShowInstantReplayBar(int, bool) override {}
    void SetInstantReplayEndTime(int, uint32_t) override {}
    void SetInstantReplayRecords(int, const std::vector<Orlenta::InstantReplaySpan>&) override {}
    void SetInstantReplayPos(int, uint32_t) override {}
    WId GetFocusWndHandle() override { return 0; }
    bool IsMultiWindowMode() override { return true; }
    int GetWndCount() override { return kWindows; }
    void SetWndZoomMode(int, int, int) override {}
    void SetWndUpdatesEnabled(int, bool) override {}
    QRect GetWndPlayRect(int) override { return QRect(); }

private:
    Orlenta::PlayDialogSignals m_signals;
};

Sim::SiteDescription site()
{
    Sim::SiteDescription description;
    description.name = "bench";
    for (int d = 0; d < 8; ++d) {
        Sim::SiteDevice device;
        device.id = 2001 + d;
        device.name = QStringLiteral("Device %1").arg(d + 1);
        device.type = 4;
        for (int c = 0; c < 8; ++c)
            device.channels << Sim::SiteChannel{c, QStringLiteral("Camera %1").arg(c + 1)};
        description.devices << device;
    }
    return description;
}

void run(int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct Figures
{
    double framesPerSecond = 0;
    double cpuMicrosPerFrame = 0;
};

Figures measure(PaintCounter* counter)
{
    run(1); // settle
    counter->paints = 0;
    const double cpu = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    run(kSeconds);
    const double elapsed = clock.elapsed() / 1000.0;
    const double used = threadCpuSeconds() - cpu;
    Figures figures;
    figures.framesPerSecond = counter->paints / elapsed;
    figures.cpuMicrosPerFrame = counter->paints ? used * 1e6 / counter->paints : 0;
    return figures;
}

Figures engineRun()
{
    Sim::SimSite simulated(site());
    Grid grid;
    BenchPlayDialog dialog;
    Orlenta::CFaceDetectPlayFunction engine;
    engine.SetPlayDlg(&dialog);
    engine.SetDeviceManager(simulated.DeviceManager());
    engine.SetRealStreamClient(simulated.RealStreamService());
    engine.SetRender(simulated.RenderService());
    engine.SetTalkClient(simulated.TalkStreamService());
    engine.SetOverlayModule(simulated.IvsOverlayService());
    for (int i = 0; i < kWindows; ++i) {
        const std::string camera = std::to_string(2001 + i / 8) + "$1$0$" + std::to_string(i % 8);
        if (engine.OpenVideo(1, camera.c_str(), 1, i, grid.Cell(i)->winId(), false, true, -1, -1) !=
            0)
            std::fprintf(stderr, "bench_engine: window %d did not open\n", i);
    }
    PaintCounter counter;
    for (auto* surface : grid.Top()->findChildren<Sim::SimRenderSurface*>())
        surface->installEventFilter(&counter);
    const Figures figures = measure(&counter);
    int playing = 0;
    for (int i = 0; i < kWindows; ++i) {
        Orlenta::WndPlayInfo info;
        engine.GetPlayWndInfo(i, &info);
        playing += info.state == Orlenta::WndStatePlaying ? 1 : 0;
    }
    if (playing != kWindows)
        std::fprintf(stderr, "bench_engine: %d of %d windows playing\n", playing, kWindows);
    engine.CloseAllVideo();
    engine.DetachComponent();
    return figures;
}

Figures baselineRun()
{
    Grid grid;
    std::vector<Sim::SimRenderSurface*> surfaces;
    PaintCounter counter;
    for (int i = 0; i < kWindows; ++i) {
        auto* surface = new Sim::SimRenderSurface(grid.Cell(i));
        surface->installEventFilter(&counter);
        surfaces.push_back(surface);
    }
    qint64 frame = 0;
    QTimer timer;
    timer.setInterval(Sim::SimRenderService::kDrawPeriodMs);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++frame;
        const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        for (int i = 0; i < kWindows; ++i)
            surfaces[size_t(i)]->ShowFrame(QStringLiteral("Camera %1").arg(i % 8 + 1), now, frame,
                                           false);
    });
    timer.start();
    return measure(&counter);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Figures engine = engineRun();
    const Figures baseline = baselineRun();
    const double ratio =
        baseline.framesPerSecond > 0 ? engine.framesPerSecond / baseline.framesPerSecond : 0;
    std::printf("engine: module %.0f frames/s, baseline %.0f frames/s, ratio %.2f, "
                "GUI CPU %.0f us/frame (baseline %.0f us/frame)\n",
                engine.framesPerSecond, baseline.framesPerSecond, ratio, engine.cpuMicrosPerFrame,
                baseline.cpuMicrosPerFrame);
    return 0;
}
