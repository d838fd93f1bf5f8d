/*
 * Checks how an edited library is turned into channel bindings to send to a device.
 * ComputeChannelChanges compares the new record with the old one and gives two parallel lists, in
 * which a threshold of -1 marks a channel to release; the two Collect functions split that result
 * into bind and unbind lists. BuildGroupLinkRequest is checked apart from these, on a list of
 * libraries.
 */
#include "ConfigManager/FaceDBConfig/FaceLibraryChannelPlan.h"

#include <QtTest>

namespace plan = Orlenta::FaceLibraryChannelPlan;
using Record = Halvik::FaceLibraryGroupRecord;

namespace {

Record record(int64_t device, const std::string& id, std::vector<int> channels,
              std::vector<int> thresholds)
{
    Record r;
    r.deviceId = device;
    r.groupId = id;
    r.channelIds = std::move(channels);
    r.thresholds = std::move(thresholds);
    return r;
}

using Ints = std::vector<int>;

} // namespace

// addColumn and QFETCH carry the values in a QVariant, which needs the type declared. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Ints)

class tst_FaceLibraryChannelPlan : public QObject
{
    Q_OBJECT
private slots:
    void channelChanges_data();
    void channelChanges();
    void addSendsEveryChannel();
    void bindAndUnbindLists();
    void linkRequestOfOneDevice();
};

void tst_FaceLibraryChannelPlan::channelChanges_data()
{
    QTest::addColumn<Ints>("oldChannels");
    QTest::addColumn<Ints>("oldThresholds");
    QTest::addColumn<Ints>("newChannels");
    QTest::addColumn<Ints>("newThresholds");
    QTest::addColumn<Ints>("channels");
    QTest::addColumn<Ints>("thresholds");
    // A channel whose threshold stays the same is left out, so a mere rename sends nothing.
    QTest::newRow("name only") << Ints{1, 2} << Ints{80, 70} << Ints{1, 2} << Ints{80, 70} << Ints{}
                               << Ints{};
    // 5 goes from 80 to 90 and is sent with 90; 3 is gone from the new record and follows with -1.
    // Bound channels come first, released ones after them.
    QTest::newRow("raise 5, drop 3")
        << Ints{3, 5} << Ints{80, 80} << Ints{5} << Ints{90} << Ints{5, 3} << Ints{90, -1};
    QTest::newRow("new channel") << Ints{1} << Ints{80} << Ints{1, 4} << Ints{80, 60} << Ints{4}
                                 << Ints{60};
    QTest::newRow("all removed") << Ints{1, 2} << Ints{80, 80} << Ints{} << Ints{} << Ints{1, 2}
                                 << Ints{-1, -1};
    // Old channel 2 has no threshold to compare with, so it counts as new and is sent with 75,
    // while 1 is released.
    QTest::newRow("old channel without threshold is not bound")
        << Ints{1, 2} << Ints{80} << Ints{2} << Ints{75} << Ints{2, 1} << Ints{75, -1};
}

void tst_FaceLibraryChannelPlan::channelChanges()
{
    QFETCH(Ints, oldChannels);
    QFETCH(Ints, oldThresholds);
    QFETCH(Ints, newChannels);
    QFETCH(Ints, newThresholds);
    QFETCH(Ints, channels);
    QFETCH(Ints, thresholds);
    const Record old = record(1, "1", oldChannels, oldThresholds);
    const Record next = record(1, "1", newChannels, newThresholds);
    const plan::ChannelChanges changes = plan::ComputeChannelChanges(next, &old);
    QCOMPARE(changes.channels, channels);
    QCOMPARE(changes.thresholds, thresholds);
}

void tst_FaceLibraryChannelPlan::addSendsEveryChannel()
{
    const plan::ChannelChanges changes =
        plan::ComputeChannelChanges(record(1, "", {4, 6}, {80, 50}), nullptr);
    QCOMPARE(changes.channels, (Ints{4, 6}));
    QCOMPARE(changes.thresholds, (Ints{80, 50}));
}

void tst_FaceLibraryChannelPlan::bindAndUnbindLists()
{
    plan::ChannelChanges changes;
    // Channel 3 with -1 goes to the unbind list; 5 and 7 stay in the bind list in their given
    // order.
    changes.channels = {5, 3, 7};
    changes.thresholds = {90, -1, 60};
    const auto bind = plan::CollectChannelsToBind(changes);
    QCOMPARE(bind.size(), size_t(2));
    QCOMPARE(bind[0].channelId, 5);
    QCOMPARE(bind[0].threshold, 90);
    QCOMPARE(bind[0].reserved, 0);
    QCOMPARE(bind[1].channelId, 7);
    const auto unbind = plan::CollectChannelsToUnbind(changes);
    QCOMPARE(unbind.size(), size_t(1));
    QCOMPARE(unbind[0].channelId, 3);
}

void tst_FaceLibraryChannelPlan::linkRequestOfOneDevice()
{
    const int64_t far = int64_t(1) << 40;
    // Library "1" on two devices; "3" has no channel; "4" has a channel but no threshold.
    const std::vector<Record> libraries = {
        record(far, "1", {0}, {70}), record(far + 1, "1", {0}, {10}), record(far, "2", {0}, {85}),
        record(far, "3", {}, {}), record(far, "4", {0}, {})};
    // Asked for device far with library "2" left out. Of the rest, "1" gives 70 from its own
    // device and not the 10 of the other, "3" drops out for want of a channel, and "4" stays with
    // 0 in place of the missing threshold.
    const Halvik::FaceGroupLinkRequest request = plan::BuildGroupLinkRequest(libraries, far, "2");
    QCOMPARE(request.groupIds, (std::vector<std::string>{"1", "4"}));
    QCOMPARE(request.thresholds, (Ints{70, 0}));
}

// No widgets are made here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_FaceLibraryChannelPlan)
#include "tst_FaceLibraryChannelPlan.moc"
