// bench_engine: 64 live windows of the simulated site opened through the play engine and left to
// play, beside a raw baseline that binds the same simulated render's ports to 64 plain widgets
// with no engine code. The render draws on its own threads; the GUI thread only shows the
// finished pictures and runs the engine. Prints two lines, one at the cameras' 25 frames a second
// and one at 60, each the median of a few rounds taken in turns: frames shown per second over all
// windows for both and their ratio (at least 0.9 is expected at 60), the GUI thread's busy share
// for both, and its CPU time per shown frame for both with their ratio (at most 1.2 is expected).
// The windows that failed to open or play are reported on standard error.
#include "FaceDetectRealPlay/CFaceDetectPlayFunction.h"
#include "FaceDetectRealPlay/IVideoPlayDialog.h"
#include "FaceDetectRealPlay/PlayDialogSignals.h"

#include "BenchMeasures.h"

#include <Sim/SimLiveSink.h>
#include <Sim/SimRenderService.h>
#include <Sim/SimRenderSurface.h>
#include <Sim/SimSite.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWindows = 64;
const int kSeconds = 3;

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

/// Runs the event loop for a while; it sleeps while there is nothing to do, so the GUI thread's
/// CPU time is what its work costs.
void run(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures
{
    double framesPerSecond = 0;
    double cpuMicrosPerFrame = 0;
    double busy = 0; ///< the GUI thread's CPU time over the wall-clock time
};

/// The render's period at 60 frames a second.
const int kFastPeriodMs = 16;

Figures measure(PaintCounter* counter)
{
    run(1); // settle
    counter->paints = 0;
    const double cpu = Bench::ThreadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    run(kSeconds);
    const double elapsed = clock.elapsed() / 1000.0;
    const double used = Bench::ThreadCpuSeconds() - cpu;
    Figures figures;
    figures.framesPerSecond = counter->paints / elapsed;
    figures.cpuMicrosPerFrame = counter->paints ? used * 1e6 / counter->paints : 0;
    figures.busy = elapsed > 0 ? used / elapsed : 0;
    return figures;
}

Figures engineRun(int periodMs)
{
    Sim::SimSite simulated(site());
    simulated.RenderService()->SetDrawPeriodMs(periodMs);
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

Figures baselineRun(int periodMs)
{
    Sim::SimRenderService render;
    render.SetDrawPeriodMs(periodMs);
    Grid grid;
    PaintCounter counter;
    auto* live = static_cast<Sim::SimLiveSink*>(render.GetRenderId());
    std::vector<int> ports;
    for (int i = 0; i < kWindows; ++i) {
        int port = 0;
        if (render.GetFreePort(0, grid.Cell(i)->winId(), &port) != 0) {
            std::fprintf(stderr, "bench_engine: baseline window %d has no port\n", i);
            continue;
        }
        live->OnLiveSessionOpened(i, false);
        render.BindSession(port, i);
        live->OnLiveSessionData(i, QStringLiteral("Camera %1").arg(i % 8 + 1));
        ports.push_back(port);
    }
    for (auto* surface : grid.Top()->findChildren<Sim::SimRenderSurface*>())
        surface->installEventFilter(&counter);
    const Figures figures = measure(&counter);
    for (int port : ports)
        render.FreePort(port);
    return figures;
}

void print(const char* name, const Figures& engine, const Figures& baseline)
{
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    std::printf("%s: module %.0f frames/s, baseline %.0f frames/s, ratio %.2f; GUI busy %.0f%% "
                "(baseline %.0f%%); GUI CPU %.0f us/frame (baseline %.0f us/frame), ratio %.2f\n",
                name, engine.framesPerSecond, baseline.framesPerSecond,
                ratio(engine.framesPerSecond, baseline.framesPerSecond), engine.busy * 100,
                baseline.busy * 100, engine.cpuMicrosPerFrame, baseline.cpuMicrosPerFrame,
                ratio(engine.cpuMicrosPerFrame, baseline.cpuMicrosPerFrame));
    std::fflush(stdout);
}

/// The median of each figure over rounds of engine and baseline taken in turns.
void compare(const char* name, int periodMs)
{
    const int rounds = 3;
    std::vector<Figures> engine;
    std::vector<Figures> baseline;
    for (int i = 0; i < rounds; ++i) {
        engine.push_back(engineRun(periodMs));
        baseline.push_back(baselineRun(periodMs));
    }
    const auto median = [](std::vector<Figures> runs) {
        const auto pick = [&runs](double Figures::*field) {
            std::sort(runs.begin(), runs.end(),
                      [field](const Figures& a, const Figures& b) { return a.*field < b.*field; });
            return runs[runs.size() / 2].*field;
        };
        Figures figures;
        figures.framesPerSecond = pick(&Figures::framesPerSecond);
        figures.cpuMicrosPerFrame = pick(&Figures::cpuMicrosPerFrame);
        figures.busy = pick(&Figures::busy);
        return figures;
    };
    print(name, median(engine), median(baseline));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    compare("engine", Sim::SimRenderService::kDrawPeriodMs);
    compare("engine at 60 fps", kFastPeriodMs);
    return 0;
}
