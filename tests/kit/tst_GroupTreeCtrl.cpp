/*
 * Exercises a device tree in two layers: a model filled from a simulated device manager, and a
 * control that shows it through a view model of its own, where nodes are hidden and ticks are
 * kept. An index of one layer is not valid in the other, so the tests cross over with IndexOf()
 * and GetItem(). Each test builds its objects in the order manager, model, control, which makes
 * them go away in reverse, users first.
 */
#include "SiteBuilders.h"

#include <QuarnComponent/GroupTreeCtrl.h>
#include <QuarnModel/GroupTreeModel.h>
#include <Sim/SimDeviceManager.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QStandardItem>
#include <QTreeView>
#include <QtTest>

using QuarnComponent::GroupTreeCtrl;
using QuarnModel::GroupTreeModel;

namespace {

// The text follows from the id, so device 11 is found as dev11 in the expected lists. The type is
// set afterwards because TestSupport::Device() does not take it.
Sim::SiteDevice device(qint64 id, int type, const QList<Sim::SiteChannel>& channels)
{
    Sim::SiteDevice d = TestSupport::Device(id, QStringLiteral("dev%1").arg(id), channels);
    d.type = type;
    return d;
}

// Texts repeat across devices: ch0 stands under all three devices of site(), so the text alone
// does not tell whose channel it is.
Sim::SiteChannel channel(int number, int kind = 1)
{
    return TestSupport::Channel(number, QStringLiteral("ch%1").arg(number), kind);
}

/// Device 11 (type 1: channels 0, 1 and an alarm input), device 12 (type 2: channel 0) and
/// device 13 (type 4: channel 0).
QList<Sim::SiteDevice> site()
{
    return {device(11, 1, {channel(0), channel(1), channel(2, 2)}), device(12, 2, {channel(0)}),
            device(13, 4, {channel(0)})};
}

// Keeps the order of the items, so comparing the result also checks the order in which they were
// listed.
QStringList texts(const QList<QStandardItem*>& items)
{
    QStringList out;
    for (QStandardItem* item : items)
        out << item->text();
    return out;
}

} // namespace

class tst_GroupTreeCtrl : public QObject
{
    Q_OBJECT
private slots:
    void modelHoldsDevicesWithTheirVideoChannels();
    void dragPayloadRoundTrips();
    void controlHidesBlackListedDevicesAndEmap();
    void tickingADeviceTicksItsChannelsAndCheckedItemsListIt();
    void tickingSomeChannelsLeavesTheDevicePartlyTicked();
    void viewTickSignalsAndNeedsCheckBoxes();
};

void tst_GroupTreeCtrl::modelHoldsDevicesWithTheirVideoChannels()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    // Checks the model's structure now and after later changes, and reports a wrong parent, index
    // or row count as a test failure.
    QAbstractItemModelTester tester(&model);
    QStandardItem* dev = model.GetItem(GroupTreeModel::DeviceNode, 11);
    QVERIFY(dev);
    QCOMPARE(dev->text(), QStringLiteral("dev11"));
    QCOMPARE(dev->data(GroupTreeModel::DeviceTypeRole).toInt(), 1);
    QCOMPARE(dev->rowCount(), 2); // the alarm input (kind 2) is not a tree node
    QStandardItem* ch = dev->child(1);
    QCOMPARE(ch->data(1058).toInt(), 3);
    ChannelInfoRecord record;
    // The value under role 1057 is an id that the manager can resolve. The record it fills leads
    // back from the tree node to device 11, channel 1.
    QCOMPARE(manager.GetChannelInfo(ch->data(1057).toLongLong(), &record), 0);
    QCOMPARE(record.deviceId, 11);
    QCOMPARE(record.channelNo, 1);
    QVERIFY(model.GetItem(GroupTreeModel::EmapNode, 0));
    // An id that is not in the site gives null, so callers have to check before they use the item.
    QVERIFY(!model.GetItem(GroupTreeModel::DeviceNode, 99));
}

void tst_GroupTreeCtrl::dragPayloadRoundTrips()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    QStandardItem* dev = model.GetItem(GroupTreeModel::DeviceNode, 12);
    // mimeData() passes ownership to its caller, so the result needs a unique_ptr here.
    std::unique_ptr<QMimeData> data(model.mimeData({dev->index()}));
    QVERIFY(data);
    QVERIFY(data->hasFormat("GroupTree-DragDrop"));
    int64_t id = 0;
    int type = 0;
    QVERIFY(GroupTreeModel::ParserMimeData(data->data("GroupTree-DragDrop"), &id, &type));
    QCOMPARE(id, 12);
    QCOMPARE(type, 2);
    // A selection with nothing to drag gives null, not an empty payload; Qt's views then start no
    // drag.
    std::unique_ptr<QMimeData> none(
        model.mimeData({model.GetItem(GroupTreeModel::EmapNode, 0)->index()}));
    QVERIFY(!none);
    // The 7 is a marker: the two payloads below, a foreign one and a valid one with one byte too
    // many, must both be refused without touching id.
    id = 7;
    QVERIFY(!GroupTreeModel::ParserMimeData("VideoWindow", &id, &type));
    QVERIFY(!GroupTreeModel::ParserMimeData(GroupTreeModel::MakeMimeData(1, 2) + "x", &id, &type));
    QCOMPARE(id, 7);
}

void tst_GroupTreeCtrl::controlHidesBlackListedDevicesAndEmap()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(&model);
    // Watches the view model while nodes disappear below, so that rows removed without the proper
    // signals are noticed.
    QAbstractItemModelTester tester(ctrl.TreeView()->model());
    // Device 13 has to be visible at first, or its absence after type 4 is listed would prove
    // nothing.
    QVERIFY(ctrl.IndexOf(model.GetItem(GroupTreeModel::DeviceNode, 13)).isValid());
    for (int type : {0, 4, 6})
        ctrl.AddDeviceBlackList(type);
    ctrl.HideNodeEmap(true);
    QVERIFY(!ctrl.IndexOf(model.GetItem(GroupTreeModel::DeviceNode, 13)).isValid());
    QVERIFY(!ctrl.IndexOf(model.GetItem(GroupTreeModel::EmapNode, 0)).isValid());
    const QModelIndex shown = ctrl.IndexOf(model.GetItem(GroupTreeModel::DeviceNode, 12));
    QVERIFY(shown.isValid());
    QCOMPARE(ctrl.GetItem(shown), model.GetItem(GroupTreeModel::DeviceNode, 12));
    // The item is shown, yet the index comes from the source model, and GetItem() has to refuse
    // it.
    QVERIFY(!ctrl.GetItem(model.GetItem(GroupTreeModel::DeviceNode, 12)->index()));
}

void tst_GroupTreeCtrl::tickingADeviceTicksItsChannelsAndCheckedItemsListIt()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(&model);
    ctrl.AddDeviceBlackList(4);
    ctrl.HideNodeEmap(true);
    ctrl.EnableCheckBox(true);
    QStandardItem* dev11 = model.GetItem(GroupTreeModel::DeviceNode, 11);
    QStandardItem* dev12 = model.GetItem(GroupTreeModel::DeviceNode, 12);
    // A tick spreads both ways: down to the channels of dev11, and up to the root, which is only
    // partly ticked while dev12 is clear.
    ctrl.UpdateSelectedState(dev11, true);
    QCOMPARE(ctrl.IndexOf(dev11->child(0)).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    const QModelIndex root = ctrl.IndexOf(model.GetItem(GroupTreeModel::GroupNode, 0));
    QCOMPARE(root.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    // A fully ticked device of type 1 stands for its channels, so ch0 and ch1 are not listed
    // beside it.
    QCOMPARE(texts(ctrl.GetAllCheckedItem()), QStringList{"dev11"});

    // The hidden type-4 device does not keep the root from being fully ticked. A fully ticked
    // device of another type than 1 hands over its channels, not itself.
    ctrl.UpdateSelectedState(dev12, true);
    QCOMPARE(root.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(texts(ctrl.GetAllCheckedItem()), (QStringList{"dev11", "ch0"}));
    // dev11 has a ch0 as well, so only the pointer shows that the listed channel belongs to dev12.
    QCOMPARE(ctrl.GetAllCheckedItem().last(), dev12->child(0));

    // Clearing the group node goes down to the devices and their channels, which empties the list
    // in one call.
    ctrl.UpdateSelectedState(model.GetItem(GroupTreeModel::GroupNode, 0), false);
    QVERIFY(ctrl.GetAllCheckedItem().isEmpty());
}

void tst_GroupTreeCtrl::tickingSomeChannelsLeavesTheDevicePartlyTicked()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(&model);
    ctrl.EnableCheckBox(true);
    QStandardItem* dev11 = model.GetItem(GroupTreeModel::DeviceNode, 11);
    // One of two channels is ticked, so the device is partly ticked and the channel is listed for
    // itself.
    ctrl.UpdateSelectedState(dev11->child(1), true);
    QCOMPARE(ctrl.IndexOf(dev11).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(texts(ctrl.GetAllCheckedItem()), QStringList{"ch1"});
    // The second tick completes the device without touching it directly; its entry then replaces
    // those of its channels.
    ctrl.UpdateSelectedState(dev11->child(0), true);
    QCOMPARE(ctrl.IndexOf(dev11).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(texts(ctrl.GetAllCheckedItem()), QStringList{"dev11"});
    ctrl.ClearChecked();
    QVERIFY(ctrl.GetAllCheckedItem().isEmpty());
}

void tst_GroupTreeCtrl::viewTickSignalsAndNeedsCheckBoxes()
{
    Sim::SimDeviceManager manager(site());
    GroupTreeModel model(&manager, 1);
    GroupTreeCtrl ctrl;
    ctrl.SetModel(&model);
    QSignalSpy checked(&ctrl, &GroupTreeCtrl::SignalChecked);
    QAbstractItemModel* view = ctrl.TreeView()->model();
    QModelIndex dev = ctrl.IndexOf(model.GetItem(GroupTreeModel::DeviceNode, 12));
    // Without check boxes the view model does not offer a tick, refuses one set by code and sends
    // no signal.
    QVERIFY(!(view->flags(dev) & Qt::ItemIsUserCheckable));
    QVERIFY(!view->setData(dev, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(checked.isEmpty());

    ctrl.EnableCheckBox(true);
    // Fetched again so that the test does not depend on an index surviving the switch to check
    // boxes.
    dev = ctrl.IndexOf(model.GetItem(GroupTreeModel::DeviceNode, 12));
    QVERIFY(view->flags(dev) & Qt::ItemIsUserCheckable);
    // Qt's item delegate makes this same call when a user clicks a check box, so the test needs no
    // mouse events.
    QVERIFY(view->setData(dev, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(checked.count(), 1);
    // The signal carries an index of the view model; a receiver has to go through GetItem() to
    // reach the device.
    QCOMPARE(checked[0][0].toModelIndex(), dev);
    QCOMPARE(checked[0][1].toBool(), true);
    QCOMPARE(ctrl.GetItem(checked[0][0].toModelIndex()),
             model.GetItem(GroupTreeModel::DeviceNode, 12));
    // The model itself carries no check state, so another control on it sees none.
    QVERIFY(!model.GetItem(GroupTreeModel::DeviceNode, 12)->data(Qt::CheckStateRole).isValid());
}

QTEST_MAIN(tst_GroupTreeCtrl)
#include "tst_GroupTreeCtrl.moc"
