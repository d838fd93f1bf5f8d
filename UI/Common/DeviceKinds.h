#pragma once

#include <array>

namespace Orlenta {

/// The device types of the device manager (IDeviceManager::GetDeviceType) that the face pages tell
/// apart.
class DeviceKinds
{
public:
    /// The recorder: it keeps its captures on the platform's store, is searched locally, binds
    /// its channels to a library with one threshold and lists as a device node in the trees.
    static constexpr int kRecorder = 1;

    /// Types 1, 2, 3 and 5: the devices that hold face libraries and send face events.
    static bool IsFaceDevice(int type);
    /// Types 2, 3, 5 and 17: the devices that search their own captures by a face picture.
    static bool SearchesByFace(int type);
    /// Types 1, 3 and 5: the devices whose persons' features can be re-extracted on request.
    static bool ModelsPersonFeatures(int type);
    /// The types the face device trees leave out, in the order the trees are told them, so that
    /// they list the face devices only.
    static const std::array<int, 13>& HiddenFromFaceTrees();
};

} // namespace Orlenta
