/*
 * Tests the simulated device registry: how a site is parsed, what the manager answers about
 * devices and channels, and how it tells observers about changes. Most tests load the demo site
 * into a SimDeviceManager, change it through calls such as SetDeviceOnline or RemoveDevice, and
 * compare the answers or the recorded notifications. Notifications arrive on a thread of the
 * manager, so the observers guard their records with a mutex, atomics or semaphores, and the tests
 * wait for delivery before they count. An observer has to outlive its registration, which is why
 * the tests remove it or destroy the manager first.
 */
#include "SiteBuilders.h"

#include <Sim/SimDeviceManager.h>
#include <Sim/SiteDescription.h>

#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using Sim::SimDeviceManager;

namespace {

// Does not fit a signed 32-bit integer: narrowed, it becomes -1294967295, so any step that cuts
// ids to 32 bits loses this device.
const qint64 kCarPark = Q_INT64_C(3000000001);
// This is 2^53 + 1, which a double cannot hold; it would round to 9007199254740992.
const qint64 kBeyondDouble = Q_INT64_C(9007199254740993);

// One notification as the observer saw it. Slot, result and online start at -1, a value that
// differs from the 0 or 1 a good message brings.
struct Received
{
    int slot = -1; ///< 0 change, 1 status
    int code = 0;
    int result = -1;
    qint64 deviceId = 0;
    int online = -1;
    // A null text and an empty one both end up as an empty array here.
    QByteArray text;
    QThread* thread = nullptr;
    // Stays false when the observer was made without a manager, so it says something only for
    // observers that ask.
    bool deviceOnlineDuringCall = false;
};

/// Each message as the call it came through and its code, in order: "change 1019", "status 1038".
QStringList callsAndCodes(const QVector<Received>& got)
{
    QStringList calls;
    for (const Received& r : got)
        calls << QStringLiteral("%1 %2").arg(r.slot == 0 ? "change" : "status").arg(r.code);
    return calls;
}

// Records every notification; optionally queries the manager from inside the call.
class RecordingObserver : public QuarnLogic::IQuarnLogicObserver
{
public:
    // With a null manager the observer only records and makes no call back into the registry.
    explicit RecordingObserver(QuarnLogic::IDeviceManager* manager = nullptr) : m_manager(manager)
    {
    }

    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override
    {
        return record(0, message);
    }
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override
    {
        return record(1, message);
    }

    QVector<Received> Messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A copy of its own: Qt 5 tests whether a container is shared with a relaxed load, so a
        // shared copy read here while the registry thread appends would be a data race.
        QVector<Received> copy = m_messages;
        copy.detach();
        return copy;
    }

private:
    // Both notification calls end here. The fields, text included, are copied during the call, so
    // the record does not depend on the message afterwards.
    int record(int slot, const DeviceNotifyMessage* message)
    {
        if (!message)
            return -1;
        Received r;
        r.slot = slot;
        r.code = message->messageCode;
        r.result = message->result;
        r.deviceId = message->deviceId;
        r.online = message->online;
        r.text = message->text ? QByteArray(message->text) : QByteArray();
        r.thread = QThread::currentThread();
        // The manager is asked before m_mutex is taken, so this observer never holds its own lock
        // while it waits for one of the manager's.
        if (m_manager)
            r.deviceOnlineDuringCall = m_manager->IsDeviceOnline(message->deviceId);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.append(r);
        return 0;
    }

    QuarnLogic::IDeviceManager* m_manager;
    // Guards m_messages, which the notifying thread appends to while the test thread reads it
    // through Messages.
    std::mutex m_mutex;
    QVector<Received> m_messages;
};

// Holds its first call until released, and notes whether its removal had returned by then.
class BlockingObserver : public QuarnLogic::IQuarnLogicObserver
{
public:
    int OnDeviceChangeNotify(const DeviceNotifyMessage* message) override { return hold(message); }
    int OnDeviceStatusNotify(const DeviceNotifyMessage* message) override { return hold(message); }

    // Gives one permit per call that has begun, so a test can wait until a notification is really
    // in progress.
    QSemaphore entered;
    // Has no permits at first, so a call stays inside the observer until the test releases it.
    QSemaphore gate;
    std::atomic<bool> removalReturned{false};
    // Copied from removalReturned at the end of each call; true would mean that the removal did
    // not wait for the call.
    std::atomic<bool> removalReturnedDuringCall{false};
    std::atomic<int> calls{0};

private:
    // The order carries the test: the call announces itself, blocks, and looks at the flag only
    // after it has been let go, as late as it can.
    int hold(const DeviceNotifyMessage*)
    {
        ++calls;
        entered.release();
        gate.acquire();
        removalReturnedDuringCall = removalReturned.load();
        return 0;
    }
};

// Removes itself from inside its own call.
class SelfRemovingObserver : public QuarnLogic::IQuarnLogicObserver
{
public:
    explicit SelfRemovingObserver(QuarnLogic::IDeviceManager* manager) : m_manager(manager) {}
    int OnDeviceChangeNotify(const DeviceNotifyMessage*) override { return removeSelf(); }
    int OnDeviceStatusNotify(const DeviceNotifyMessage*) override { return removeSelf(); }

    std::atomic<int> calls{0};
    // Starts at 1, which is neither the success value 0 nor the failure value -1, so a removal
    // that was never tried can be told apart.
    std::atomic<int> removeAnswer{1};

private:
    int removeSelf()
    {
        ++calls;
        // Runs on the notifying thread. If the removal waited here for calls in progress, it would
        // wait for itself.
        removeAnswer = m_manager->RemoveObserver(this);
        return 0;
    }

    QuarnLogic::IDeviceManager* m_manager;
};

} // namespace

class tst_SimDeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void demoSiteHasTheCasesPagesMeet();
    void siteLibraries_data();
    void siteLibraries();
    void siteIds_data();
    void siteIds();

    void devicesAndChannels();
    void deviceObjectIsASnapshot();
    void unknownDevices();
    void channelKeysSurviveAChannelChange();
    void removalKeepsTheOtherDevicesFound();

    void notificationsArriveOnTheRegistryThread();
    void unchangedOrUnknownDevicesNotifyNothing();
    void addedDevicesAndStatusReports();
    void removeObserverWaitsForTheCallInFlight();
    void observerMayRemoveItselfDuringItsCall();
    void queriesWhileTheSiteChanges();
};

// Guards the demo data that other tests build on: if an edit to the site drops one of these cases,
// this test fails before the others quietly lose their meaning.
void tst_SimDeviceManager::demoSiteHasTheCasesPagesMeet()
{
    const Sim::SiteDescription site = TestSupport::DemoSite();
    QVERIFY(site.devices.size() >= 5);
    QSet<int> types;
    QSet<int> kinds;
    bool above31 = false, noChannels = false, nonAscii = false, blank = false, apostrophe = false;
    for (const Sim::SiteDevice& d : site.devices) {
        types.insert(d.type);
        kinds.insert(d.kind);
        // 2147483647 is the largest signed 32-bit value.
        above31 |= d.id > Q_INT64_C(2147483647);
        noChannels |= d.channels.isEmpty();
        QStringList names{d.name};
        for (const Sim::SiteChannel& c : d.channels)
            names << c.name;
        for (const QString& n : names) {
            nonAscii |= std::any_of(n.begin(), n.end(), [](QChar c) { return c.unicode() > 127; });
            blank |= n.contains(QLatin1Char(' '));
            apostrophe |= n.contains(QLatin1Char('\''));
        }
    }
    QVERIFY(types.size() >= 3);
    QVERIFY(kinds.size() >= 3);
    QVERIFY(above31);
    QVERIFY(noChannels);
    QVERIFY(nonAscii);
    QVERIFY(blank);
    QVERIFY(apostrophe);
    QVERIFY(site.FindDevice(kBeyondDouble));

    // Every face device has libraries with persons; one library id holds a quote, and two
    // devices share a library id.
    QMap<QString, int> libraryIds;
    bool quotedId = false;
    for (const Sim::SiteDevice& d : site.devices) {
        // The comparison works both ways: these four types must have libraries, and a device of
        // any other type must have none.
        const bool face = d.type == 1 || d.type == 2 || d.type == 3 || d.type == 5;
        QCOMPARE(!d.libraries.isEmpty(), face);
        for (const Sim::SiteLibrary& l : d.libraries) {
            QVERIFY(l.persons > 0);
            ++libraryIds[l.id];
            quotedId |= l.id.contains(QLatin1Char('\''));
        }
    }
    QVERIFY(quotedId);
    // The count goes up once per library, so 2 means the id "1" occurs more than once in the site.
    // A missing id would give 0.
    QVERIFY(libraryIds.value("1") >= 2);
}

void tst_SimDeviceManager::siteLibraries_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("full") << QByteArray(R"({"id": "1", "name": "VIP", "blacklist": true,
        "persons": 2, "channels": [{"channel": 3, "threshold": 70}, {"channel": 4}]})")
                          << true;
    // A library id may be written as a JSON number, unlike a missing one, which makes the whole
    // site fail to parse.
    QTest::newRow("numeric id") << QByteArray(R"({"id": 12})") << true;
    QTest::newRow("no id") << QByteArray(R"({"name": "x"})") << false;
    QTest::newRow("threshold above 100")
        << QByteArray(R"({"id": "1", "channels": [{"channel": 0, "threshold": 101}]})") << false;
    QTest::newRow("channel missing") << QByteArray(R"({"id": "1", "channels": [{}]})") << false;
    QTest::newRow("negative persons") << QByteArray(R"({"id": "1", "persons": -1})") << false;
}

void tst_SimDeviceManager::siteLibraries()
{
    QFETCH(QByteArray, library);
    QFETCH(bool, accepted);
    Sim::SiteDescription site;
    const QByteArray json =
        R"({"devices": [{"id": 7, "type": 2, "libraries": [)" + library + "]}]}";
    QCOMPARE(Sim::SiteDescription::Parse(json, &site), accepted);
    // Only the "full" row contains "VIP"; the other accepted row has no further fields to compare.
    if (!accepted || !library.contains("VIP"))
        return;
    const Sim::SiteLibrary& l = site.devices.at(0).libraries.at(0);
    QCOMPARE(l.id, QString("1"));
    QCOMPARE(l.name, QString("VIP"));
    QVERIFY(l.blacklist);
    QCOMPARE(l.persons, 2);
    // Channel 4 gives no threshold and gets the default of 80.
    QCOMPARE(l.channels, (QList<QPair<int, int>>{{3, 70}, {4, 80}}));
}

void tst_SimDeviceManager::siteIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("parsed");

    QTest::newRow("number") << QByteArray("1001") << true << qint64(1001);
    QTest::newRow("negative") << QByteArray("-5") << true << qint64(-5);
    QTest::newRow("above 2^31") << QByteArray("3000000001") << true << kCarPark;
    QTest::newRow("string beyond a double")
        << QByteArray("\"9007199254740993\"") << true << kBeyondDouble;
    // Refused, because a JSON number read as a double would silently become 9007199254740992,
    // another device. The same digits in quotes are accepted in the row above.
    QTest::newRow("number beyond a double") << QByteArray("9007199254740993") << false << qint64(0);
    QTest::newRow("fraction") << QByteArray("12.5") << false << qint64(0);
    QTest::newRow("text") << QByteArray("\"gate\"") << false << qint64(0);
    // Zero is no valid id, though negative numbers are.
    QTest::newRow("zero") << QByteArray("0") << false << qint64(0);
}

void tst_SimDeviceManager::siteIds()
{
    QFETCH(QByteArray, id);
    QFETCH(bool, accepted);
    QFETCH(qint64, parsed);

    Sim::SiteDescription site;
    const QByteArray json = "{\"devices\": [{\"id\": " + id + ", \"type\": 3}]}";
    QCOMPARE(Sim::SiteDescription::Parse(json, &site), accepted);
    if (accepted) {
        QCOMPARE(site.devices.value(0).id, parsed);
        // The site gives only a type, and the kind follows it.
        QCOMPARE(site.devices.value(0).kind, 3);
    }
    // The number 7 and the string "7" are the same id, and a repeated id makes the parse fail.
    QVERIFY(!Sim::SiteDescription::Parse("{\"devices\": [{\"id\": 7}, {\"id\": \"7\"}]}", &site));
    QVERIFY(!Sim::SiteDescription::Parse("{\"devices\": [{\"name\": \"no id\"}]}", &site));
}

void tst_SimDeviceManager::devicesAndChannels()
{
    const Sim::SiteDescription site = TestSupport::DemoSite();
    SimDeviceManager manager(site.devices);

    std::vector<int64_t> ids;
    QCOMPARE(manager.GetDeviceIds(&ids), 0);
    QCOMPARE(int(ids.size()), site.devices.size());
    // The ids come back in the order of the site, which the comparison by index depends on.
    for (int i = 0; i < site.devices.size(); ++i)
        QCOMPARE(qint64(ids[size_t(i)]), site.devices.at(i).id);

    // Collects the channel keys of all devices, not of one at a time.
    std::set<int64_t> allKeys;
    for (const Sim::SiteDevice& d : site.devices) {
        DeviceInfoRecord info;
        QCOMPARE(manager.GetDeviceInfo(d.id, &info), 0);
        QCOMPARE(qint64(info.deviceId), d.id);
        QCOMPARE(QString::fromUtf8(info.name.c_str()), d.name);
        QCOMPARE(QString::fromUtf8(info.address.c_str()), d.address);
        QCOMPARE(int(info.channelIds.size()), d.channels.size());
        QCOMPARE(manager.GetDeviceType(d.id), d.type);
        QCOMPARE(manager.IsDeviceOnline(d.id), d.online);
        QCOMPARE(manager.GetChannelFilterFlag(d.id), d.channelFilter);

        // Every key resolves to one channel of this device; together they are its channels.
        QList<QPair<int, int>> seen;
        for (int64_t key : info.channelIds) {
            // The insert reports false for a key already seen, so this fails if two channels share
            // a key, even on different devices.
            QVERIFY(allKeys.insert(key).second);
            ChannelInfoRecord channel;
            QCOMPARE(manager.GetChannelInfo(key, &channel), 0);
            QCOMPARE(qint64(channel.deviceId), d.id);
            seen.append({channel.channelNo, channel.channelType});
            // Number and kind are both compared, because a device can use the same number once for
            // each kind.
            const auto match = std::find_if(d.channels.begin(), d.channels.end(), [&](auto& c) {
                return c.number == channel.channelNo && c.kind == channel.channelType;
            });
            QVERIFY(match != d.channels.end());
            QCOMPARE(QString::fromUtf8(channel.name.c_str()), match->name);
            // A video channel answers 2 while its device is online and 0 while it is offline.
            // Other kinds are not checked here.
            if (channel.channelType == 1)
                QCOMPARE(manager.GetChannelState(d.id, channel.channelNo), d.online ? 2 : 0);
        }
        // Together with the unique keys, equal sizes mean that no channel was left out.
        QCOMPARE(seen.size(), d.channels.size());
        for (int kind : {1, 2}) {
            const int expected = int(std::count_if(d.channels.begin(), d.channels.end(),
                                                   [&](auto& c) { return c.kind == kind; }));
            QCOMPARE(manager.GetChannelCount(d.id, kind), expected);
        }
    }

    // The NVR has a video and a contact channel with number 0; only video channels preview.
    QCOMPARE(manager.GetChannelCount(1001, 1), 4);
    QCOMPARE(manager.GetChannelCount(1001, 2), 1);
    // A channel number that the device does not have answers 0, the same as an offline one.
    QCOMPARE(manager.GetChannelState(1001, 9), 0);
}

void tst_SimDeviceManager::deviceObjectIsASnapshot()
{
    const Sim::SiteDescription site = TestSupport::DemoSite();
    SimDeviceManager manager(site.devices);

    // The returned object belongs to the caller until it is given back with Release.
    QuarnLogic::IDevice* nvr = manager.GetDevice(1001);
    QVERIFY(nvr);
    QCOMPARE(nvr->GetDeviceKind(), site.FindDevice(1001)->kind);
    QCOMPARE(QString::fromUtf8(nvr->GetName()), QStringLiteral("Main Gate NVR"));
    QCOMPARE(nvr->GetStreamCount(), 2);
    std::vector<int> numbers;
    QCOMPARE(nvr->GetChannelIds(1, &numbers), 0);
    QCOMPARE(numbers, (std::vector<int>{0, 1, 2, 3}));
    // The same vector is passed again without being cleared. The expected {0} shows that the call
    // replaces the contents; appending would give {0, 1, 2, 3, 0}.
    QCOMPARE(nvr->GetChannelIds(2, &numbers), 0);
    QCOMPARE(numbers, (std::vector<int>{0}));
    // Channel 3 has the first ability without the second, so mixing up the two checks would show.
    // Channel 9 does not exist and is answered with false.
    QVERIFY(nvr->CheckChannelAbility1(3));
    QVERIFY(!nvr->CheckChannelAbility2(3));
    QVERIFY(nvr->CheckChannelAbility2(2));
    QVERIFY(!nvr->CheckChannelAbility1(9));
    QVERIFY(!nvr->GetChannel(1, 9));

    QuarnLogic::IChannel* lobby = nvr->GetChannel(1, 2);
    QVERIFY(lobby);
    QuarnLogic::IChannel* contact = nvr->GetChannel(2, 0);
    QVERIFY(contact);
    QCOMPARE(QString::fromUtf8(contact->GetName()), QStringLiteral("Gate door contact"));
    contact->Release();

    // Removing the device leaves objects already taken intact (ASan checks the reads).
    QCOMPARE(manager.RemoveDevice(1001), 0);
    QVERIFY(!manager.GetDevice(1001));
    QCOMPARE(QString::fromUtf8(nvr->GetName()), QStringLiteral("Main Gate NVR"));
    // The device object goes first and the channel is read afterwards, so a channel object must
    // not depend on the device it was taken from.
    nvr->Release();
    QCOMPARE(lobby->GetChannelNo(), 2);
    QCOMPARE(QString::fromUtf8(lobby->GetName()), QStringLiteral("Visitor's lobby"));
    lobby->Release();

    QuarnLogic::IDevice* counter = manager.GetDevice(1002);
    QVERIFY(counter);
    QCOMPARE(QString::fromUtf8(counter->GetName()), QStringLiteral("前台 人脸机"));
    QCOMPARE(counter->GetStreamCount(), 1);
    counter->Release();
}

void tst_SimDeviceManager::unknownDevices()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    DeviceInfoRecord info;
    // A marker that shows whether a failed lookup writes to the caller's record.
    info.name = "untouched";
    QVERIFY(manager.GetDeviceInfo(77, &info) != 0);
    QCOMPARE(info.name, std::string("untouched"));
    QVERIFY(manager.GetDeviceInfo(1001, nullptr) != 0);
    ChannelInfoRecord channel;
    // Neither 0 nor -1 is ever a channel key, so callers can use them to mean "none".
    QVERIFY(manager.GetChannelInfo(0, &channel) != 0);
    QVERIFY(manager.GetChannelInfo(-1, &channel) != 0);
    QVERIFY(!manager.GetDevice(77));
    QCOMPARE(manager.GetDeviceType(77), 0);
    QVERIFY(!manager.IsDeviceOnline(77));
    QCOMPARE(manager.GetChannelCount(77, 1), 0);
    QCOMPARE(manager.GetChannelState(77, 0), 0);
    QCOMPARE(manager.GetDeviceIds(nullptr), -1);
    QCOMPARE(manager.AddObserver(nullptr), -1);
    QCOMPARE(manager.RemoveObserver(nullptr), -1);
    RecordingObserver never;
    // An observer that was never added is an error, not a silent success.
    QCOMPARE(manager.RemoveObserver(&never), -1);
    // The car park's id narrowed to 32 bits is not a device of its own.
    QVERIFY(manager.GetDeviceInfo(qint64(qint32(kCarPark)), &info) != 0);
}

void tst_SimDeviceManager::channelKeysSurviveAChannelChange()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    DeviceInfoRecord before;
    QCOMPARE(manager.GetDeviceInfo(kCarPark, &before), 0);
    QCOMPARE(int(before.channelIds.size()), 2);
    // Zero is no valid key, so it can stand for "not found yet".
    int64_t keyOfChannel1 = 0;
    for (int64_t key : before.channelIds) {
        ChannelInfoRecord c;
        QCOMPARE(manager.GetChannelInfo(key, &c), 0);
        if (c.channelNo == 1)
            keyOfChannel1 = key;
    }

    RecordingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);
    const Sim::SiteChannel kept =
        TestSupport::Channel(1, QStringLiteral("Ramp Level -2 (renamed)"));
    const Sim::SiteChannel added = TestSupport::Channel(5, QStringLiteral("Exit barrier"));
    // The new list replaces the old one: channel 1 stays under another name, channel 5 is new, and
    // the other former channel is gone.
    QCOMPARE(manager.SetDeviceChannels(kCarPark, {kept, added}), 0);
    manager.WaitForNotifications();

    DeviceInfoRecord after;
    QCOMPARE(manager.GetDeviceInfo(kCarPark, &after), 0);
    QCOMPARE(int(after.channelIds.size()), 2);
    // The key follows the channel number, so renaming the channel leaves a key that a page already
    // holds usable.
    QVERIFY(after.channelIds.count(keyOfChannel1));
    ChannelInfoRecord renamed;
    QCOMPARE(manager.GetChannelInfo(keyOfChannel1, &renamed), 0);
    QCOMPARE(QString::fromUtf8(renamed.name.c_str()), kept.name);
    for (int64_t key : before.channelIds) {
        if (key != keyOfChannel1) {
            ChannelInfoRecord gone;
            QVERIFY(manager.GetChannelInfo(key, &gone) != 0);
        }
    }

    const QVector<Received> got = observer.Messages();
    // The call changes several channels at once but sends a single message for the device.
    QCOMPARE(got.size(), 1);
    QCOMPARE(callsAndCodes(got), QStringList{"change 1030"});
    QCOMPARE(got[0].deviceId, kCarPark);
    QCOMPARE(QString::fromUtf8(got[0].text), QStringLiteral("Car Park Camera"));
    QCOMPARE(manager.RemoveObserver(&observer), 0);
}

void tst_SimDeviceManager::removalKeepsTheOtherDevicesFound()
{
    const Sim::SiteDescription site = TestSupport::DemoSite();
    SimDeviceManager manager(site.devices);
    // Returns a copy of the keys, so the set stays readable after the device has been removed. It
    // is empty for an unknown device.
    const auto channelsOf = [&](qint64 id) {
        DeviceInfoRecord info;
        manager.GetDeviceInfo(id, &info);
        return info.channelIds;
    };
    // The second device is removed and not the last, so that those behind it change their places
    // and stale positions would be found out.
    const qint64 removed = site.devices.at(1).id;
    // Read before the removal, because the manager cannot supply these keys afterwards.
    const std::set<int64_t> removedKeys = channelsOf(removed);
    QVERIFY(!removedKeys.empty());

    QCOMPARE(manager.RemoveDevice(removed), 0);

    DeviceInfoRecord info;
    ChannelInfoRecord channel;
    QVERIFY(manager.GetDeviceInfo(removed, &info) != 0);
    for (int64_t key : removedKeys)
        QVERIFY(manager.GetChannelInfo(key, &channel) != 0);
    // Removing the same device again reports -1.
    QCOMPARE(manager.RemoveDevice(removed), -1);
    // The devices behind it moved up; each is still found with its own channels.
    for (const Sim::SiteDevice& d : site.devices) {
        if (d.id == removed)
            continue;
        QCOMPARE(manager.GetDeviceInfo(d.id, &info), 0);
        QCOMPARE(QString::fromStdString(info.name), d.name);
        QCOMPARE(manager.IsDeviceOnline(d.id), d.online);
        for (int64_t key : info.channelIds) {
            QCOMPARE(manager.GetChannelInfo(key, &channel), 0);
            QCOMPARE(qint64(channel.deviceId), d.id);
        }
    }
    // A channel change after the removal is found under the new keys.
    const qint64 last = site.devices.last().id;
    // Uses the last device, which has just moved, so the channel change must reach its new place.
    QCOMPARE(manager.SetDeviceChannels(last, {Sim::SiteChannel{41, "new", 1, true, true}}), 0);
    const std::set<int64_t> keys = channelsOf(last);
    QCOMPARE(int(keys.size()), 1);
    QCOMPARE(manager.GetChannelInfo(*keys.begin(), &channel), 0);
    QCOMPARE(channel.channelNo, 41);
    QCOMPARE(qint64(channel.deviceId), last);
}

void tst_SimDeviceManager::notificationsArriveOnTheRegistryThread()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    RecordingObserver first(&manager);
    RecordingObserver second;
    QCOMPARE(manager.AddObserver(&first), 0);
    QCOMPARE(manager.AddObserver(&second), 0);
    // Adding the same observer twice is refused; otherwise it would get each message twice and the
    // count of three below would be wrong.
    QCOMPARE(manager.AddObserver(&first), -1);

    QCOMPARE(manager.SetDeviceOnline(kBeyondDouble, false), 0);
    QCOMPARE(manager.SetDeviceOnline(kBeyondDouble, true), 0);
    QCOMPARE(manager.RemoveDevice(kBeyondDouble), 0);
    // Only the second observer is polled, so the wait that follows makes sure the first has
    // finished its calls as well.
    QTRY_COMPARE_WITH_TIMEOUT(second.Messages().size(), 3, 10000);
    manager.WaitForNotifications();

    for (RecordingObserver* observer : {&first, &second}) {
        const QVector<Received> got = observer->Messages();
        QCOMPARE(got.size(), 3);
        // Both observers see the changes in the order they were made: offline, online, removed.
        QCOMPARE(callsAndCodes(got), (QStringList{"status 1038", "status 1038", "change 1019"}));
        QCOMPARE(got[0].online, 0);
        QCOMPARE(got[1].online, 1);
        for (const Received& r : got) {
            QCOMPARE(r.deviceId, kBeyondDouble);
            QCOMPARE(r.result, 0);
            QVERIFY(r.thread != QCoreApplication::instance()->thread());
            // All messages come on one thread, and it is not the thread that made the changes.
            QCOMPARE(r.thread, got[0].thread);
        }
    }
    // An observer may ask the manager from inside its call; the change is already made.
    const QVector<Received> asked = first.Messages();
    QVERIFY(!asked[0].deviceOnlineDuringCall);
    // By the time of the last message the device has been removed, and a removed device reads as
    // offline.
    QVERIFY(!asked[2].deviceOnlineDuringCall);

    QCOMPARE(manager.RemoveObserver(&first), 0);
    QCOMPARE(manager.SetDeviceOnline(1001, false), 0);
    // The observer that stayed proves that the message was sent; only then does the unchanged
    // count of the first observer mean anything.
    QTRY_COMPARE_WITH_TIMEOUT(second.Messages().size(), 4, 10000);
    manager.WaitForNotifications();
    QCOMPARE(first.Messages().size(), 3);
    QCOMPARE(manager.RemoveObserver(&second), 0);
}

void tst_SimDeviceManager::unchangedOrUnknownDevicesNotifyNothing()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    RecordingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);
    // The device is already online: the call succeeds, as nothing is wrong, but sends no message.
    // For an unknown device the calls below return -1.
    QCOMPARE(manager.SetDeviceOnline(1001, true), 0);
    QCOMPARE(manager.SetDeviceOnline(77, false), -1);
    QCOMPARE(manager.RemoveDevice(77), -1);
    QCOMPARE(manager.SetDeviceChannels(77, {}), -1);
    // A change afterwards is the first message the observer sees.
    QCOMPARE(manager.SetDeviceOnline(1004, true), 0);
    // Messages keep their order, so an unwanted one from the calls above would arrive first and
    // push the count past 1.
    QTRY_COMPARE_WITH_TIMEOUT(observer.Messages().size(), 1, 10000);
    manager.WaitForNotifications();
    QCOMPARE(observer.Messages().size(), 1);
    QCOMPARE(observer.Messages()[0].deviceId, qint64(1004));
    QCOMPARE(observer.Messages()[0].online, 1);
    QCOMPARE(manager.RemoveObserver(&observer), 0);
}

void tst_SimDeviceManager::addedDevicesAndStatusReports()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    RecordingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);
    // The demo site is a temporary that lasts until the end of this statement, so the device is
    // copied out of it at once.
    Sim::SiteDevice added = *TestSupport::DemoSite().FindDevice(1001);
    QCOMPARE(manager.AddDevice(added), -1); // its id is taken
    added.id = kBeyondDouble + 1;
    added.online = false;
    QCOMPARE(manager.AddDevice(added), 0);
    QCOMPARE(manager.PostStatusNotice(added.id, DeviceNotifyLogin, 0), 0);
    QCOMPARE(manager.PostStatusNotice(added.id, DeviceNotifyStatus, -3), 0);
    // A removal cannot be announced as a status report, since the device is still there. A report
    // for an unknown device is refused too.
    QCOMPARE(manager.PostStatusNotice(added.id, DeviceNotifyRemoved, 0), -1);
    QCOMPARE(manager.PostStatusNotice(77, DeviceNotifyLogin, 0), -1);
    QTRY_COMPARE_WITH_TIMEOUT(observer.Messages().size(), 3, 10000);
    manager.WaitForNotifications();
    const QVector<Received> got = observer.Messages();
    QCOMPARE(got.size(), 3);
    // An added device comes through the change call, while login and status reports come through
    // the status call.
    QCOMPARE(callsAndCodes(got), (QStringList{"change 1020", "status 1039", "status 1038"}));
    QCOMPARE(got[1].result, 0);
    // The result given to the report reaches the observer unchanged.
    QCOMPARE(got[2].result, -3);
    for (const Received& r : got)
        QCOMPARE(r.deviceId, added.id);
    // Reports carry the device's own state: it was added offline, and neither report changed that.
    QCOMPARE(got[2].online, 0);
    // The added device comes last in the manager's order, with channel keys of its own.
    std::vector<int64_t> ids;
    QCOMPARE(manager.GetDeviceIds(&ids), 0);
    QCOMPARE(ids.back(), added.id);
    DeviceInfoRecord info;
    QCOMPARE(manager.GetDeviceInfo(added.id, &info), 0);
    // The channels were copied from device 1001, which is still present, so they need fresh keys.
    QCOMPARE(int(info.channelIds.size()), added.channels.size());
    QCOMPARE(manager.RemoveObserver(&observer), 0);
}

void tst_SimDeviceManager::removeObserverWaitsForTheCallInFlight()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    BlockingObserver observer;
    QCOMPARE(manager.AddObserver(&observer), 0);
    QCOMPARE(manager.SetDeviceOnline(1001, false), 0);
    // Waits until the notification is inside the observer, so that the removal below meets a call
    // in progress.
    QVERIFY(observer.entered.tryAcquire(1, 10000));

    // The removal needs its own thread: it blocks until the observer returns, and the observer
    // returns only when this thread opens the gate.
    std::thread remover([&] {
        manager.RemoveObserver(&observer);
        observer.removalReturned = true;
    });
    // A count of 1 means that the remover is waiting inside the manager and has not merely been
    // started.
    QTRY_COMPARE_WITH_TIMEOUT(manager.WaitingRemovals(), 1, 10000);
    QVERIFY(!observer.removalReturned);
    // Lets the held call finish, which in turn lets the removal return and the thread end.
    observer.gate.release();
    remover.join();
    QVERIFY(observer.removalReturned);
    QVERIFY(!observer.removalReturnedDuringCall);
    QCOMPARE(manager.WaitingRemovals(), 0);

    // Nothing reaches it after its removal returned.
    observer.gate.release(10);
    // The ten permits just added would let an unwanted call pass at once, so a mistake would show
    // in the call count and not as a test that hangs.
    QCOMPARE(manager.SetDeviceOnline(1001, true), 0);
    manager.WaitForNotifications();
    QCOMPARE(observer.calls.load(), 1);
}

void tst_SimDeviceManager::observerMayRemoveItselfDuringItsCall()
{
    SimDeviceManager manager(TestSupport::DemoSite().devices);
    // Added before the other observer, so it leaves the list while a message is still on its way
    // to the next one.
    SelfRemovingObserver quitter(&manager);
    RecordingObserver stayer;
    QCOMPARE(manager.AddObserver(&quitter), 0);
    QCOMPARE(manager.AddObserver(&stayer), 0);
    QCOMPARE(manager.SetDeviceOnline(1001, false), 0);
    QCOMPARE(manager.SetDeviceOnline(1001, true), 0);
    // Two messages at the observer that stays mean that the first one's departure disturbed
    // neither the current message nor the next.
    QTRY_COMPARE_WITH_TIMEOUT(stayer.Messages().size(), 2, 10000);
    manager.WaitForNotifications();
    // The first message reached it and the second did not, since it had already left.
    QCOMPARE(quitter.calls.load(), 1);
    QCOMPARE(quitter.removeAnswer.load(), 0);
    QCOMPARE(manager.RemoveObserver(&stayer), 0);
}

void tst_SimDeviceManager::queriesWhileTheSiteChanges()
{
    const Sim::SiteDescription site = TestSupport::DemoSite();
    SimDeviceManager manager(site.devices);
    RecordingObserver observer(&manager);
    QCOMPARE(manager.AddObserver(&observer), 0);

    // Atomic, because this thread sets it while the reader tests it.
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    // Reads the registry without pause while this thread changes it. The lookups may fail at any
    // point; what counts is that they do not crash or read torn data.
    std::thread reader([&] {
        while (!stop) {
            std::vector<int64_t> ids;
            manager.GetDeviceIds(&ids);
            for (int64_t id : ids) {
                DeviceInfoRecord info;
                // The device may have been removed since the list of ids was fetched, so a failure
                // is normal here.
                if (manager.GetDeviceInfo(id, &info) != 0)
                    continue;
                for (int64_t key : info.channelIds) {
                    ChannelInfoRecord channel;
                    // The result is ignored because the key may have gone with a channel change in
                    // the meantime.
                    manager.GetChannelInfo(key, &channel);
                }
                // Null once the device is gone; otherwise the object has to be released in each
                // round.
                if (QuarnLogic::IDevice* d = manager.GetDevice(id)) {
                    std::vector<int> numbers;
                    d->GetChannelIds(1, &numbers);
                    d->Release();
                }
            }
            ++lookups;
        }
    });
    Sim::SiteChannel channel;
    for (int round = 0; round < 300; ++round) {
        // The device starts online and round 0 sends false, so each round flips the state and
        // sends one message.
        manager.SetDeviceOnline(1001, round % 2);
        channel.number = round % 4;
        // The name is new in each round, so the channel list differs every time and each call
        // sends a message.
        channel.name = QStringLiteral("Round %1").arg(round);
        manager.SetDeviceChannels(kCarPark, {channel});
    }
    QCOMPARE(manager.RemoveDevice(1002), 0);
    // Makes sure the reader has completed more than ten passes before it is stopped; on a busy
    // machine the loop above could end before it got going.
    QTRY_VERIFY_WITH_TIMEOUT(lookups > 10, 10000);
    stop = true;
    reader.join();
    manager.WaitForNotifications();
    // 300 state changes, 300 channel changes and one removal make 601 messages, none lost or
    // merged.
    QCOMPARE(observer.Messages().size(), 300 + 300 + 1);
    QCOMPARE(manager.RemoveObserver(&observer), 0);
}

QTEST_GUILESS_MAIN(tst_SimDeviceManager)
#include "tst_SimDeviceManager.moc"
