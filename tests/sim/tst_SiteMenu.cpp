/*
 * Drives a SiteMenu over a simulated site the way a user would: find an action by its text,
 * trigger it and wait for the menu's SignalSiteEvent report. The reports are awaited through the
 * event loop, so a spy has to be in place before the trigger. Emitting aboutToShow stands in for
 * opening the menu and makes it reflect the site's current state. Actions are looked up again
 * after that, not kept from before.
 */
#include "SiteMenu.h"

#include <Sim/SimSite.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// Parse errors are not reported here; a caller that depends on both devices checks the count
// itself.
Sim::SiteDescription twoDevices()
{
    Sim::SiteDescription site;
    Sim::SiteDescription::Parse(R"({"devices": [
        {"id": 7, "name": "Gate", "online": true, "channels": [{"number": 0, "name": "In"}]},
        {"id": 8, "name": "Lobby", "online": false, "channels": []}]})",
                                &site);
    return site;
}

// The device text is matched as a prefix and the action text exactly. "Gate" therefore finds the
// device in either state, while "Gate (online)" also demands that it is shown as online. Returns
// null when nothing matches.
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
    // The site is declared before the menu that points to it, so it is destroyed after it.
    Sim::SimSite site(description);
    SiteMenu menu(&site, nullptr);
    QSignalSpy reports(&menu, &SiteMenu::SignalSiteEvent);
    QAction* item = findAction(&menu, device, action);
    QVERIFY(item);
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 1, 10000);
    QCOMPARE(reports.at(0).at(0).toString(), report);
    // The "Report" actions end here, as the check below is for actions that are used up once done.
    if (action.startsWith("Report"))
        return;
    // Opening the menu again shows the new state: the action done is no longer offered.
    emit menu.aboutToShow();
    QVERIFY(!findAction(&menu, device, action));
}

void tst_SiteMenu::removedDeviceCanBeAddedBack()
{
    Sim::SimSite site(twoDevices());
    SiteMenu menu(&site, nullptr);
    QSignalSpy reports(&menu, &SiteMenu::SignalSiteEvent);
    // The removal bypasses the menu's own action, yet the menu reports it too. That is why two
    // reports are awaited below and the addition is read at index 1.
    QCOMPARE(site.DeviceManager()->RemoveDevice(8), 0);
    emit menu.aboutToShow();
    QAction* addBack = nullptr;
    // The add-back action is looked for at the top level of the menu, not in a device submenu.
    for (QAction* action : menu.actions()) {
        if (action->text() == "Add Lobby back")
            addBack = action;
    }
    QVERIFY(addBack);
    addBack->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports.count(), 2, 10000);
    QCOMPARE(reports.at(1).at(0).toString(), QString("Device 8 was added"));
    DeviceInfoRecord info;
    QCOMPARE(site.DeviceManager()->GetDeviceInfo(8, &info), 0);
    // The device returns offline, the state twoDevices() gave it.
    QVERIFY(!site.DeviceManager()->IsDeviceOnline(8));
}

QTEST_MAIN(tst_SiteMenu)
#include "tst_SiteMenu.moc"
