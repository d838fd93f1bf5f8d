// orlenta-host: the demo host program. It prepares its folders, builds the simulated site, loads
// the plug-in by path, embeds its frame and, on exit, destroys the frame before Release.
#include "DemoHost.h"
#include "DemoOperator.h"
#include "HostMainWindow.h"

#include <ZtPluginAPI/QRecoverSubWndBase.h>
#include <ztl/DPrintLog.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace {

// SIGTERM and SIGINT end the run as --quit-after does (screenshot included): a script that has
// seen what it waited for ends the host then. The handler only writes to this pipe; the event loop
// reads it.
int g_quitPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    (void)!::write(g_quitPipe[1], &byte, 1);
}

void catchQuitSignals()
{
    if (::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int fail(const QString& text)
{
    std::fprintf(stderr, "orlenta-host: %s\n", qPrintable(text));
    return 1;
}

void postRecoveryQuery(QWidget* frame, HostMainWindow* window)
{
    ZtPluginAPI::QRecoverSubWndBase* answer = nullptr;
    ZtPluginAPI::RecoverQueryEvent event(106, 1, &answer);
    QCoreApplication::sendEvent(frame, &event);
    const QString text = answer ? QObject::tr("Window recovery: the module asks to be restored")
                                : QObject::tr("Window recovery: no answer");
    window->AddNotification(text);
    // Also on standard output, for scripts that drive the host headless.
    std::printf("orlenta-host: %s\n", qPrintable(text));
    std::fflush(stdout);
    delete answer;
}

// The program's options; describing them needs no display.
void describeOptions(QCommandLineParser* parser, const QString& appDir)
{
    parser->setApplicationDescription(QStringLiteral("Demo host for the Orlenta face module"));
    parser->addHelpOption();
    parser->addOptions({
        {"data", "Shipped data folder.", "DIR", appDir + "/data"},
        {"config", "Configuration folder.", "DIR", appDir + "/demo/config"},
        {"workdir", "Working folder (skins, sounds).", "DIR", appDir + "/demo/work"},
        {"site", "Site file.", "FILE"},
        {"plugin", "Plug-in file.", "FILE", appDir + "/libOrlenta.so"},
        {"screenshot", "Save a screenshot of the window before quitting.", "FILE"},
        {"quit-after", "Quit after this many milliseconds.", "MS"},
        {"recover", "Send the window-recovery query after start."},
        {"page", "Switch to this tool-list page after start.", "INDEX"},
        {"split",
         "Show split layout INDEX of WndSplit.xml after start (0: one window, 1: four, "
         "up to 64 windows).",
         "INDEX"},
        {"open-cameras",
         "Open the first N cameras of the device tree after start (0: none), at most one for each "
         "window of the grid.",
         "N", "4"},
        {"verbose", "Log every line; without it only warnings and errors are logged."},
    });
}

bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") // what follows is not an option
            return false;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (asksForHelp(argc, argv)) {
        // Answered before the GUI application, which needs a display, is made; exits.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("orlenta-host"));
        QCommandLineParser help;
        describeOptions(&help, QCoreApplication::applicationDirPath());
        help.process(core);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orlenta-host"));
    catchQuitSignals();

    QCommandLineParser parser;
    describeOptions(&parser, QCoreApplication::applicationDirPath());
    parser.process(app);
    ztl::SetLogThreshold(parser.isSet("verbose") ? ztl::DLogDebug : ztl::DLogWarning);

    const QString dataDir = QDir(parser.value("data")).absolutePath();
    const QString configDir = QDir(parser.value("config")).absolutePath();
    const QString workDir = QDir(parser.value("workdir")).absolutePath();
    const QString sitePath = parser.isSet("site") ? QDir(parser.value("site")).absolutePath()
                                                  : dataDir + "/site/demo-site.json";
    const QString pluginPath = QDir(parser.value("plugin")).absolutePath();

    DemoHost host;
    QString error;
    if (!host.Start({dataDir, configDir, workDir, sitePath, pluginPath}, &error))
        return fail(error);
    QWidget* frame = host.Frame();
    HostMainWindow* window = host.Window();
    window->show();

    if (parser.isSet("page")) {
        const int page = parser.value("page").toInt();
        QTimer::singleShot(0, frame, [frame, page] { DemoOperator::ShowPage(frame, page); });
    }
    if (parser.isSet("split")) {
        const QString text = parser.value("split");
        bool number = false;
        const int split = text.toInt(&number);
        QTimer::singleShot(0, frame, [frame, text, split, number] {
            if (!number || !DemoOperator::SetSplit(frame, split))
                std::fprintf(stderr, "orlenta-host: no split layout %s\n", qPrintable(text));
        });
    }
    const int cameras = parser.value("open-cameras").toInt();
    QTimer::singleShot(0, frame, [frame, cameras] {
        const int windows = DemoOperator::WindowCount(frame);
        if (cameras > windows) {
            std::printf("orlenta-host: the grid has %d windows: at most %d of the %d cameras asked "
                        "for are opened\n",
                        windows, windows, cameras);
            std::fflush(stdout);
        }
        DemoOperator::OpenCameras(frame, cameras);
    });
    if (parser.isSet("recover"))
        QTimer::singleShot(0, frame, [frame, window] { postRecoveryQuery(frame, window); });

    const QString shotPath = parser.value("screenshot");
    int quitAfter = parser.isSet("quit-after") ? parser.value("quit-after").toInt() : -1;
    if (!shotPath.isEmpty() && quitAfter < 0)
        quitAfter = 1500;
    bool shotFailed = false;
    const auto quit = [&] {
        if (!shotPath.isEmpty() && !window->grab().save(shotPath)) {
            std::fprintf(stderr, "orlenta-host: cannot save %s\n", qPrintable(shotPath));
            shotFailed = true;
        }
        QApplication::quit();
    };
    if (quitAfter >= 0)
        QTimer::singleShot(quitAfter, window, quit);
    if (g_quitPipe[0] >= 0) {
        // A signal that came during the start is read once the loop runs.
        auto* quitSignal = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, window);
        QObject::connect(quitSignal, &QSocketNotifier::activated, window, [&, quitSignal] {
            quitSignal->setEnabled(false);
            quit();
        });
    }

    const int rc = app.exec();
    host.Shutdown();
    return shotFailed ? 1 : rc;
}
