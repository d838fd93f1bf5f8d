#include "Search/CCaptureSearchTree.h"
#include "Search/CFaceRecognitionTree.h"
#include "Search/ChosenChannels.h"
#include "ui_CCaptureSearchTree.h"
#include "ui_CFaceRecognitionTree.h"

#include "Notices.h"
#include "SiteBuilders.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <Sim/SimSite.h>
#include <UICommonMdl/ZtImpPushButton.h>
#include <ZtGUI/ZtMessageNotify.h>

#include <QStandardItem>
#include <QTreeView>
#include <QtTest>

using Orlenta::ChannelChoice;
using QuarnModel::GroupTreeModel;

using TestSupport::Notices;

namespace {

Sim::SiteChannel channel(int number, int kind = 1)
{
    return TestSupport::Channel(number, QStringLiteral("ch%1").arg(number), kind);
}

Sim::SiteDevice device(qint64 id, int type, QList<Sim::SiteChannel> channels)
{
    Sim::SiteDevice d = TestSupport::Device(id, QStringLiteral("dev%1").arg(id), channels);
    d.type = type;
    return d;
}

/// 21: type 1 with video channels 0 and 3 and an alarm input 1; 22: type 1 with channel 5;
/// 23: type 2 with channel 0; 24: a face device (type 5) with channels 2 and 7.
Sim::SiteDescription site()
{
    Sim::SiteDescription d;
    d.devices = {device(21, 1, {channel(0), channel(1, 2), channel(3)}),
                 device(22, 1, {channel(5)}), device(23, 2, {channel(0)}),
                 device(24, 5, {channel(2), channel(7)})};
    return d;
}

using Pair = QPair<int64_t, int>;

/// Ticks a node in the chooser's view, as the operator's click does.
template <typename Chooser> void tick(Chooser& chooser, int nodeType, int64_t id)
{
    QuarnComponent::GroupTreeCtrl* tree = chooser.TreeCtrl();
    const QModelIndex index = tree->IndexOf(tree->Model()->GetItem(nodeType, id));
    QVERIFY(index.isValid());
    QVERIFY(tree->TreeView()->model()->setData(index, Qt::Checked, Qt::CheckStateRole));
}

int64_t channelKey(Sim::SimSite& site, int64_t deviceId, int number)
{
    DeviceInfoRecord info;
    site.DeviceManager()->GetDeviceInfo(deviceId, &info);
    for (int64_t key : info.channelIds) {
        ChannelInfoRecord record;
        if (site.DeviceManager()->GetChannelInfo(key, &record) == 0 && record.channelNo == number)
            return key;
    }
    return -1;
}

ChannelChoice confirmed(QSignalSpy& spy)
{
    return spy.value(0).value(0).value<ChannelChoice>();
}

} // namespace

class tst_ChannelChoosers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Orlenta::RegisterChannelChoiceMetaType(); }
    void init() { Notices()->ClearNotifications(); }

    void chosenChannelsFollowNodeAndDeviceTypes();
    void recognitionChooserTakesSeveralDevices();
    void recognitionChooserEmitsEmptyChoice();
    void captureChooserTakesOneDevice();
    void captureChooserRefusesTwoDevices();
    void fullyTickedDeviceOfAnotherTypeGivesItsChannels();
    void choiceTravelsQueued();
};

void tst_ChannelChoosers::chosenChannelsFollowNodeAndDeviceTypes()
{
    Sim::SimSite s(site());
    GroupTreeModel model(s.DeviceManager(), 1);
    QStandardItem* dev21 = model.GetItem(GroupTreeModel::DeviceNode, 21);
    QStandardItem* dev23 = model.GetItem(GroupTreeModel::DeviceNode, 23);
    QStandardItem* ch23 = dev23->child(0);
    QStandardItem* ch21 = model.GetItem(GroupTreeModel::ChannelNode, channelKey(s, 21, 3));
    QStandardItem* emap = model.GetItem(GroupTreeModel::EmapNode, 0);

    // A type-1 device: its video channels in key order (the alarm input is left out).
    QCOMPARE(Orlenta::ChosenChannels(s.DeviceManager(), {dev21}),
             (ChannelChoice{Pair(21, 0), Pair(21, 3)}));
    // A device of another type gives nothing; its channel node, ticked on its own, is taken.
    QCOMPARE(Orlenta::ChosenChannels(s.DeviceManager(), {dev23, emap}), ChannelChoice{});
    QCOMPARE(Orlenta::ChosenChannels(s.DeviceManager(), {ch23}), ChannelChoice{Pair(23, 0)});
    // A device and one of its channels: that channel twice.
    QCOMPARE(Orlenta::ChosenChannels(s.DeviceManager(), {dev21, ch21}),
             (ChannelChoice{Pair(21, 0), Pair(21, 3), Pair(21, 3)}));
    // A device the registry no longer knows is skipped without a word.
    s.DeviceManager()->RemoveDevice(21);
    QCOMPARE(Orlenta::ChosenChannels(s.DeviceManager(), {dev21, ch23}), ChannelChoice{Pair(23, 0)});
    QCOMPARE(Orlenta::ChosenChannels(nullptr, {ch23}), ChannelChoice{});
    QCOMPARE(Orlenta::DevicesOf({Pair(5, 1), Pair(3, 0), Pair(5, 2)}), (QList<int64_t>{5, 3}));
}

void tst_ChannelChoosers::recognitionChooserTakesSeveralDevices()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CFaceRecognitionTree chooser(&resources);
    QCOMPARE(chooser.objectName(), QStringLiteral("CFaceRecognitionTree"));
    QCOMPARE(chooser.Form().btnOK->text(), QStringLiteral("certainAndCutout"));
    QSignalSpy spy(&chooser, &Orlenta::CFaceRecognitionTree::SignalGetDevChanl);
    tick(chooser, GroupTreeModel::DeviceNode, 22);
    tick(chooser, GroupTreeModel::ChannelNode, channelKey(s, 21, 3));
    // Ticking through the view carried the tick to the device's channels.
    QCOMPARE(chooser.TreeCtrl()->GetAllCheckedItem().size(), 2);
    chooser.Form().btnOK->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(confirmed(spy), (ChannelChoice{Pair(21, 3), Pair(22, 5)}));
}

void tst_ChannelChoosers::recognitionChooserEmitsEmptyChoice()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CFaceRecognitionTree chooser(&resources);
    QSignalSpy spy(&chooser, &Orlenta::CFaceRecognitionTree::SignalGetDevChanl);
    chooser.Form().btnOK->click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(confirmed(spy).isEmpty());

    // Without a host the chooser still stands, with an empty tree.
    Orlenta::CFaceRecognitionTree bare(nullptr);
    QSignalSpy bareSpy(&bare, &Orlenta::CFaceRecognitionTree::SignalGetDevChanl);
    bare.Form().btnOK->click();
    QCOMPARE(bareSpy.count(), 1);
}

void tst_ChannelChoosers::captureChooserTakesOneDevice()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CCaptureSearchTree chooser(&resources);
    QCOMPARE(chooser.objectName(), QStringLiteral("CCaptureSearchTree"));
    QSignalSpy spy(&chooser, &Orlenta::CCaptureSearchTree::SignalGetDevChanl);
    chooser.Form().btnOK->click();
    QCOMPARE(spy.count(), 1); // nothing ticked: the empty choice at once
    QVERIFY(confirmed(spy).isEmpty());
    tick(chooser, GroupTreeModel::DeviceNode, 21);
    chooser.Form().btnOK->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<ChannelChoice>(), (ChannelChoice{Pair(21, 0), Pair(21, 3)}));
    QVERIFY(Notices()->Notifications().isEmpty());
}

void tst_ChannelChoosers::captureChooserRefusesTwoDevices()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CCaptureSearchTree chooser(&resources);
    QSignalSpy spy(&chooser, &Orlenta::CCaptureSearchTree::SignalGetDevChanl);
    tick(chooser, GroupTreeModel::ChannelNode, channelKey(s, 21, 0));
    tick(chooser, GroupTreeModel::ChannelNode, channelKey(s, 22, 5));
    chooser.Form().btnOK->click();
    QCOMPARE(spy.count(), 0);
    const auto told = Notices()->Notifications();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].text, QStringLiteral("capture search only support one device!"));
}

void tst_ChannelChoosers::fullyTickedDeviceOfAnotherTypeGivesItsChannels()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CCaptureSearchTree capture(&resources);
    Orlenta::CFaceRecognitionTree recognition(&resources);
    QSignalSpy captureSpy(&capture, &Orlenta::CCaptureSearchTree::SignalGetDevChanl);
    QSignalSpy recognitionSpy(&recognition, &Orlenta::CFaceRecognitionTree::SignalGetDevChanl);

    // The face device ticked as a whole, and a one-channel device of type 2 ticked through its
    // only channel (which makes the device fully ticked as well).
    tick(capture, GroupTreeModel::DeviceNode, 24);
    capture.Form().btnOK->click();
    QCOMPARE(captureSpy.count(), 1);
    QCOMPARE(confirmed(captureSpy), (ChannelChoice{Pair(24, 2), Pair(24, 7)}));

    tick(recognition, GroupTreeModel::ChannelNode, channelKey(s, 23, 0));
    tick(recognition, GroupTreeModel::DeviceNode, 24);
    recognition.Form().btnOK->click();
    QCOMPARE(recognitionSpy.count(), 1);
    QCOMPARE(confirmed(recognitionSpy), (ChannelChoice{Pair(23, 0), Pair(24, 2), Pair(24, 7)}));
}

void tst_ChannelChoosers::choiceTravelsQueued()
{
    Sim::SimSite s(site());
    ResourceManagerList resources = s.Resources();
    Orlenta::CFaceRecognitionTree chooser(&resources);
    ChannelChoice received;
    QObject receiver;
    connect(
        &chooser, &Orlenta::CFaceRecognitionTree::SignalGetDevChanl, &receiver,
        [&](QList<QPair<int64_t, int>> c) { received = c; }, Qt::QueuedConnection);
    tick(chooser, GroupTreeModel::DeviceNode, 22);
    chooser.Form().btnOK->click();
    QTRY_COMPARE(received, ChannelChoice{Pair(22, 5)});
}

QTEST_MAIN(tst_ChannelChoosers)
#include "tst_ChannelChoosers.moc"
