#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>

#include <cstdint>

class QStandardItem;

namespace QuarnLogic {
class IDeviceManager;
}

namespace Orlenta {

/// A channel choice: (device id, channel number) pairs in the order the chooser took them.
using ChannelChoice = QList<QPair<int64_t, int>>;

/// The channels the ticked tree items stand for, in item order: a channel node gives its own
/// channel (whatever its kind); a device node of device type 1 gives its video channels (kind 1)
/// in key order; other nodes, other device types and failed lookups give nothing.
ChannelChoice ChosenChannels(QuarnLogic::IDeviceManager* deviceManager,
                             const QList<QStandardItem*>& tickedItems);

/// The distinct device ids of a choice, first seen first.
QList<int64_t> DevicesOf(const ChannelChoice& choice);

/// Registers ChannelChoice for queued signals as "QList<QPair<int64_t,int>>".
void RegisterChannelChoiceMetaType();

} // namespace Orlenta
