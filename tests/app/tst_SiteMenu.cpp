/*
 * Runs a SiteMenu against a simulated site built from JSON and checks both directions: menu
 * actions change the site, and changes to the site show in the menu. The helpers stand in for the
 * user by emitting aboutToShow, upon which the menu makes its entries, and then look for an entry
 * by its title. Changes come back from the registry's thread, so results are polled with a time
 * limit and reports are collected through a queued connection. The tests also count submenus and
 * compare pointers to prove that entries are made late and then kept.
 */
#include "SiteMenu.h"

#include "SiteBuilders.h"

#include <Sim/SimSite.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

Sim::SiteDescription twoDevices()
{
    // One device online and one offline, so that both "Take offline" and "Bring online" have an
    // entry to be found in.
    return TestSupport::SiteFromJson(R"({"devices": [
        {"id": 7, "name": "Gate", "online": true, "channels": [{"number": 0, "name": "In"}]},
        {"id": 8, "name": "Lobby", "online": false, "channels": []}]})");
}

Sim::SiteDescription manyDevices(int count)
{
    QByteArray json = R"({"alarms": {"enabled": false}, "devices": [)";
    // Ids start at 100 and names at 0, so "Box 4" has id 104. The comma goes in front of each
    // device but the first, which keeps the JSON valid for a count of 0 or 1 too.
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + QByteArray(R"({"id": )") + QByteArray::number(100 + i) +
                R"(, "name": "Box )" + QByteArray::number(i) + R"(", "channels": []})";
    return TestSupport::SiteFromJson(json + "]}");
}

/// Opens menu (as a press on it does) and answers the entry whose title starts with title.
QMenu* openEntry(QMenu* menu, const QString& title)
{
    // Without this signal the entries would not have been made yet, and there would be nothing to
    // search.
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        // A hidden submenu counts as absent, so null also means that the menu holds the entry but
        // does not offer it.
        if (action->menu() && action->isVisible() && action->text().startsWith(title))
            return action->menu();
    }
    return nullptr;
}

// The device is matched by the start of its title, the action by its whole text. "Gate" thus finds
// the entry in either state, while "Gate (online)" finds it only while the device is online.
QAction* findAction(QMenu* menu, const QString& device, const QString& text)
{
    if (QMenu* sub = openEntry(menu, device)) {
        emit sub->aboutToShow();
        for (QAction* action : sub->actions()) {
            if (action->text() == text)
                return action;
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
    void entriesAreMadeWhenShownAndFollowTheSite();
    void removedDeviceCanBeAddedBack();
    void largeSiteIsListedInGroupsFilledWhenOpened();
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
    // Makes sure the JSON was read as meant before anything is built on it.
    QCOMPARE(description.devices.size(), 2);
    Sim::SimSite site(description);
    SiteMenu menu(&site, nullptr);
    // The menu reports on the registry's thread: the reports are taken on this one, queued.
    QStringList reports;
    // The lambda is tied to this object. Declared after the list, it is destroyed first, and calls
    // still queued for it are dropped before the list goes away.
    QObject receiver;
    connect(
        &menu, &SiteMenu::SignalSiteEvent, &receiver,
        [&reports](const QString& text) { reports << text; }, Qt::QueuedConnection);
    QAction* item = findAction(&menu, device, action);
    QVERIFY(item);
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 1, 10000);
    QCOMPARE(reports.at(0), report);
    // A report changes nothing about what the device offers, so the wait below is not for these
    // rows.
    if (action.startsWith("Report"))
        return;
    // The menu follows: the action done is no longer offered (the report may come first).
    QTRY_VERIFY_WITH_TIMEOUT(!findAction(&menu, device, action), 10000);
}

void tst_SiteMenu::entriesAreMadeWhenShownAndFollowTheSite()
{
    Sim::SimSite site(twoDevices());
    SiteMenu menu(&site, nullptr);
    QVERIFY(!menu.actions().isEmpty());
    // Only "Add back" and "Present a card": no device entry yet.
    QCOMPARE(menu.findChildren<QMenu*>().size(), 2);
    // A QPointer turns null when the menu deletes the action, which the end of this test waits
    // for.
    QPointer<QAction> gate = findAction(&menu, "Gate (online)", "Take offline");
    QVERIFY(gate);
    const QList<QAction*> before = menu.actions();

    // Opening the menu again builds nothing anew.
    emit menu.aboutToShow();
    // The lists hold pointers, so equal lists mean the very same actions in the same order.
    QCOMPARE(menu.actions(), before);
    QVERIFY(gate);

    // A change made elsewhere (a script, another window) shows in the entry already made.
    QCOMPARE(site.DeviceManager()->SetDeviceOnline(7, false), 0);
    QTRY_COMPARE_WITH_TIMEOUT(gate->text(), QString("Bring online"), 10000);
    // The same action object under its new title: the entry was updated in place, not made again.
    QCOMPARE(findAction(&menu, "Gate (offline)", "Bring online"), gate.data());
    QCOMPARE(site.DeviceManager()->RemoveDevice(7), 0);
    QCOMPARE(site.DeviceManager()->RemoveDevice(8), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!gate, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!findAction(&menu, "Lobby", "Remove"), 10000);
    const QList<QAction*> after = menu.actions();
    const auto noDevices = std::find_if(after.begin(), after.end(),
                                        [](QAction* a) { return a->text() == "No devices"; });
    // The action has to be visible, not merely present in the list.
    QVERIFY(noDevices != after.end() && (*noDevices)->isVisible());
}

void tst_SiteMenu::removedDeviceCanBeAddedBack()
{
    Sim::SimSite site(twoDevices());
    SiteMenu menu(&site, nullptr);
    // The menu reports on the registry's thread: the reports are taken on this one, queued.
    QStringList reports;
    QObject receiver;
    connect(
        &menu, &SiteMenu::SignalSiteEvent, &receiver,
        [&reports](const QString& text) { reports << text; }, Qt::QueuedConnection);
    // Nothing has been removed so far, so the submenu exists but is hidden.
    QVERIFY(!openEntry(&menu, "Add back"));
    QCOMPARE(site.DeviceManager()->RemoveDevice(8), 0);
    // The menu follows the removal (queued from the registry's thread) and offers the device back.
    QTRY_VERIFY_WITH_TIMEOUT(findAction(&menu, "Add back", "Add Lobby back"), 10000);
    QCOMPARE(openEntry(&menu, "Add back")->actions().size(), 1);
    QCOMPARE(openEntry(&menu, "Add back")->actions().first()->text(), QString("Add Lobby back"));
    findAction(&menu, "Add back", "Add Lobby back")->trigger();
    // Two reports are expected, the removal and then the return, which is why the second one is
    // compared.
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), 2, 10000);
    QCOMPARE(reports.at(1), QString("Device 8 was added"));
    DeviceInfoRecord info;
    QCOMPARE(site.DeviceManager()->GetDeviceInfo(8, &info), 0);
    // Lobby was offline when it was removed and comes back the same way.
    QVERIFY(!site.DeviceManager()->IsDeviceOnline(8));
    QTRY_VERIFY_WITH_TIMEOUT(!openEntry(&menu, "Add back"), 10000);
    QVERIFY(findAction(&menu, "Lobby", "Remove"));
}

void tst_SiteMenu::largeSiteIsListedInGroupsFilledWhenOpened()
{
    // With 1000 devices to a group this gives 2005 devices in three groups: 1 to 1000, 1001 to
    // 2000 and 2001 to 2005.
    const int count = 2 * SiteMenu::kDevicesPerGroup + 5;
    Sim::SimSite site(manyDevices(count));
    SiteMenu menu(&site, nullptr);
    QCOMPARE(menu.findChildren<QMenu*>().size(), 2);

    QMenu* last = openEntry(&menu, "Devices 2001 to 2005");
    QVERIFY(openEntry(&menu, "Devices 1 to 1000"));
    QVERIFY(last);
    // Groups are made, their device entries not yet.
    QCOMPARE(menu.findChildren<QMenu*>().size(), 2 + 3);
    // Names count from 0, so Box 2004 is the 2005th device and the last in its group.
    QAction* offline = findAction(last, "Box 2004 (online)", "Take offline");
    QVERIFY(offline);
    QCOMPARE(last->actions().size(), 5);
    // The two fixed submenus, three groups and the five devices of the one group opened; the other
    // groups are still unfilled.
    QCOMPARE(menu.findChildren<QMenu*>().size(), 2 + 3 + 5);

    offline->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(offline->text(), QString("Bring online"), 10000);
    // Id 100 is the very first device. Taking it out moves the later ones up a place, so the last
    // group now ends at 2004.
    QCOMPARE(site.DeviceManager()->RemoveDevice(100), 0);
    QTRY_VERIFY_WITH_TIMEOUT(openEntry(&menu, "Devices 2001 to 2004"), 10000);
}

QTEST_MAIN(tst_SiteMenu)
#include "tst_SiteMenu.moc"
