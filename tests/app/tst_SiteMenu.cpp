#include "SiteMenu.h"

#include "SiteBuilders.h"

#include <Sim/SimSite.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

Sim::SiteDescription twoDevices()
{
    return TestSupport::SiteFromJson(R"({"devices": [
        {"id": 7, "name": "Gate", "online": true, "channels": [{"number": 0, "name": "In"}]},
        {"id": 8, "name": "Lobby", "online": false, "channels": []}]})");
}

QAction* findAction(QMenu* menu, const QString& device, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text().startsWith(device)) {
            for (QAction* sub : action->menu()->actions()) {
                if (sub->text() == text)
                    return sub;
            }
        }
    }
    return nullptr;
}

} // namespace

class tst_SiteMenu : public QObject
{
    Q_OBJECT

private slots:
    void actionsChangeTheSiteAndAreReported_data();
    void actionsChangeTheSiteAndAreReported();
    void builtOnceAndFollowsTheSite();
    void removedDeviceCanBeAddedBack();
};

void tst_SiteMenu::actionsChangeTheSiteAndAreReported_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("report");
    QTest::newRow("take offline") << "Gate (online)"
                                  << "Take offline"
                                  << "Device 7 went offline";
    QTest::newRow("bring online") << "Lobby (offline)"
                                  << "Bring online"
                                  << "Device 8 is online";
    QTest::newRow("remove") << "Gate"
                            << "Remove"
                            << "Device 7 was removed";
    QTest::newRow("login") << "Gate"
                           << "Report a login"
                           << "Logged in to device 7";
    QTest::newRow("status error") << "Lobby"
                                  << "Report a status error"
                                  << "Status of device 8 reported with error -1";
}

void tst_SiteMenu::actionsChangeTheSiteAndAreReported()
{
    QFETCH(QString, device);
    QFETCH(QString, action);
    QFETCH(QString, report);
    const Sim::SiteDescription description = twoDevices();
    QCOMPARE(description.devices.size(), 2);
    Sim::SimSite site(description);
    SiteMenu menu(&site, nullptr);
    // The menu reports on the registry's thread: the reports are taken on this one, queued.
    QStringList reports;
    QObject receiver;
    connect(&menu, &SiteMenu::SignalSiteEvent, &receiver,
            [&reports](const QString& text) { reports << text; }, Qt::QueuedConnection);
    QAction* item = findAction(&menu, device, action);
    QVERIFY(item);
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 10000);
    QCOMPARE(reports.at(0), report);
    if (action.startsWith("Report"))
        return;
    // The menu follows: the action done is no longer offered (the report may come first).
    QTRY_VERIFY_WITH_TIMEOUT(!findAction(&menu, device, action), 10000);
}

void tst_SiteMenu::builtOnceAndFollowsTheSite()
{
    Sim::SimSite site(twoDevices());
    SiteMenu menu(&site, nullptr);
    QPointer<QAction> gate = findAction(&menu, "Gate (online)", "Take offline");
    QVERIFY(gate);
    const QList<QAction*> before = menu.actions();

    // Opening the menu builds nothing anew.
    emit menu.aboutToShow();
    QCOMPARE(menu.actions(), before);
    QVERIFY(gate);

    // A change made elsewhere (a script, another window) shows without opening the menu.
    QCOMPARE(site.DeviceManager()->SetDeviceOnline(7, false), 0);
    QTRY_VERIFY_WITH_TIMEOUT(findAction(&menu, "Gate (offline)", "Bring online"), 10000);
    QCOMPARE(findAction(&menu, "Gate (offline)", "Bring online"), gate.data());
    QCOMPARE(site.DeviceManager()->RemoveDevice(7), 0);
    QCOMPARE(site.DeviceManager()->RemoveDevice(8), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!gate, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!findAction(&menu, "Lobby", "Remove"), 10000);
    const QList<QAction*> after = menu.actions();
    const auto noDevices = std::find_if(after.begin(), after.end(),
                                        [](QAction* a) { return a->text() == "No devices"; });
    QVERIFY(noDevices != after.end() && (*noDevices)->isVisible());
}

void tst_SiteMenu::removedDeviceCanBeAddedBack()
{
    Sim::SimSite site(twoDevices());
    SiteMenu menu(&site, nullptr);
    // The menu reports on the registry's thread: the reports are taken on this one, queued.
    QStringList reports;
    QObject receiver;
    connect(&menu, &SiteMenu::SignalSiteEvent, &receiver,
            [&reports](const QString& text) { reports << text; }, Qt::QueuedConnection);
    QCOMPARE(site.DeviceManager()->RemoveDevice(8), 0);
    // The menu follows the removal (queued from the registry's thread) and offers the device back.
    const auto findAddBack = [&menu]() -> QAction* {
        for (QAction* action : menu.actions()) {
            if (action->text() == "Add Lobby back" && action->isVisible())
                return action;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findAddBack(), 10000);
    QAction* addBack = findAddBack();
    addBack->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 10000);
    QCOMPARE(reports.at(1), QString("Device 8 was added"));
    DeviceInfoRecord info;
    QCOMPARE(site.DeviceManager()->GetDeviceInfo(8, &info), 0);
    QVERIFY(!site.DeviceManager()->IsDeviceOnline(8));
    QTRY_VERIFY_WITH_TIMEOUT(!findAddBack(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(findAction(&menu, "Lobby", "Remove"), 10000);
}

QTEST_MAIN(tst_SiteMenu)
#include "tst_SiteMenu.moc"
