// bench_site: a site of many devices brought up as the demo host does (parse the site file, start
// the simulated site, build the Site menu) beside a plain loop that parses the same JSON and adds
// the same menu entries. Prints one line: module and baseline milliseconds, their ratio, and the
// module's time for half the devices (a linear start-up takes about half as long).
#include "SiteMenu.h"

#include <Sim/SimSite.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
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

double moduleMs(const QByteArray& json)
{
    QElapsedTimer timer;
    timer.start();
    Sim::SiteDescription description;
    QString error;
    if (!Sim::SiteDescription::Parse(json, &description, &error)) {
        std::fprintf(stderr, "bench_site: %s\n", qPrintable(error));
        return -1;
    }
    Sim::SimSite site(description);
    SiteMenu menu(&site, nullptr);
    return double(timer.nsecsElapsed()) / 1e6;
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
    const int devices = 50000;
    const QByteArray json = siteJson(devices);
    const QByteArray half = siteJson(devices / 2);
    const double module = median(3, [&] { return moduleMs(json); });
    const double baseline = median(3, [&] { return baselineMs(json); });
    const double moduleHalf = median(3, [&] { return moduleMs(half); });
    std::printf("site start-up (%d devices): module %.0f ms, baseline %.0f ms, ratio %.2f, "
                "half the devices %.0f ms\n",
                devices, module, baseline, baseline > 0 ? module / baseline : 0, moduleHalf);
    std::fflush(stdout);
    return module < 0 ? 1 : 0;
}
