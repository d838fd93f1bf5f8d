// bench_site: a site of many devices brought up as the demo host does (parse the site file, start
// the simulated site, build the Site menu) beside a plain loop that parses the same JSON, keeps the
// device ids and adds a menu entry for every device at once, as a plain host would. Prints one
// line: module and baseline milliseconds and their ratio (at most 1.5 is expected), the module's
// time for half the devices (a linear start-up takes about half as long), then the start-up with
// the plug-in loaded and its five pages built on that site (what an operator waits for) and its
// ratio to the sim-and-menu start-up (at most 1.5 is expected).
#include "HostFolders.h"
#include "PluginHost.h"
#include "SiteMenu.h"

#include <Common/CGlobalDataCenter.h>
#include <Sim/SimSite.h>
#include <ztl/DPrintLog.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

QByteArray siteJson(int devices)
{
    QByteArray json = R"({"name": "bench", "alarms": {"enabled": false}, "devices": [)";
    for (int i = 0; i < devices; ++i) {
        if (i)
            json += ',';
        json +=
            R"({"id": )" + QByteArray::number(1000 + i) + R"(, "name": "Device )" +
            QByteArray::number(i) +
            R"(", "type": 1, "channels": [{"number": 0, "name": "c0"}, {"number": 1, "name": "c1"}]})";
    }
    return json + "]}";
}

/// The site and its menu; with a plug-in path also the plug-in's frame with its five pages.
struct StartUp
{
    std::unique_ptr<Sim::SimSite> site;
    std::unique_ptr<SiteMenu> menu;
    std::unique_ptr<PluginHost> plugin;
};

double moduleMs(const QByteArray& json, const QString& pluginPath = QString())
{
    QElapsedTimer timer;
    timer.start();
    Sim::SiteDescription description;
    QString error;
    if (!Sim::SiteDescription::Parse(json, &description, &error)) {
        std::fprintf(stderr, "bench_site: %s\n", qPrintable(error));
        return -1;
    }
    StartUp up;
    up.site = std::make_unique<Sim::SimSite>(description);
    up.menu = std::make_unique<SiteMenu>(up.site.get(), nullptr);
    if (!pluginPath.isEmpty()) {
        up.plugin = std::make_unique<PluginHost>(pluginPath);
        QWidget* frame =
            up.plugin->Load(&error) ? up.plugin->Start(up.site->Resources(), &error) : nullptr;
        if (!frame) {
            std::fprintf(stderr, "bench_site: %s\n", qPrintable(error));
            return -1;
        }
        frame->resize(1280, 760);
        frame->show();
        QCoreApplication::processEvents();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (up.plugin)
        up.plugin->Shutdown();
    return ms;
}

double baselineMs(const QByteArray& json)
{
    QElapsedTimer timer;
    timer.start();
    const QJsonArray devices = QJsonDocument::fromJson(json).object().value("devices").toArray();
    std::unordered_set<qint64> ids;
    QMenu menu;
    for (const QJsonValue& d : devices) {
        const QJsonObject o = d.toObject();
        ids.insert(qint64(o.value("id").toDouble()));
        QMenu* sub = menu.addMenu(o.value("name").toString() + QStringLiteral(" (online)"));
        sub->addAction(QStringLiteral("Take offline"));
        sub->addAction(QStringLiteral("Remove"));
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

template <typename F> double median(int rounds, F run)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ztl::SetLogSink([](const ztl::DLogRecord&) {});
    // The plug-in's folders as the demo host prepares them.
    QTemporaryDir root;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString configDir = root.path() + "/config";
    const QString workDir = root.path() + "/work";
    QString error;
    if (!PrepareConfigFolder(appDir + "/data", configDir, &error) ||
        !PrepareWorkFolder(appDir + "/data", workDir, &error) || !QDir::setCurrent(workDir)) {
        std::fprintf(stderr, "bench_site: %s\n", qPrintable(error));
        return 1;
    }
    Common::CGlobalDataCenter::GetInstance()->SetConfigDirPath(configDir.toStdString());

    const int devices = 50000;
    const QByteArray json = siteJson(devices);
    const QByteArray half = siteJson(devices / 2);
    const double module = median(3, [&] { return moduleMs(json); });
    const double baseline = median(3, [&] { return baselineMs(json); });
    const double moduleHalf = median(3, [&] { return moduleMs(half); });
    const double pages = median(3, [&] { return moduleMs(json, appDir + "/libOrlenta.so"); });
    std::printf("site start-up (%d devices): module %.0f ms, baseline %.0f ms, ratio %.2f, "
                "half the devices %.0f ms; with the plug-in and its five pages %.0f ms, ratio "
                "%.2f to the site and menu\n",
                devices, module, baseline, baseline > 0 ? module / baseline : 0, moduleHalf, pages,
                module > 0 ? pages / module : 0);
    std::fflush(stdout);
    return module < 0 || pages < 0 ? 1 : 0;
}
