#include "Common/DeviceKinds.h"

namespace Orlenta {

bool DeviceKinds::IsFaceDevice(int type)
{
    return type == kRecorder || type == 2 || type == 3 || type == 5;
}

bool DeviceKinds::SearchesByFace(int type)
{
    return type == 2 || type == 3 || type == 5 || type == 17;
}

bool DeviceKinds::ModelsPersonFeatures(int type)
{
    return type == kRecorder || type == 3 || type == 5;
}

const std::array<int, 13>& DeviceKinds::HiddenFromFaceTrees()
{
    static const std::array<int, 13> hidden = {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15};
    return hidden;
}

} // namespace Orlenta
