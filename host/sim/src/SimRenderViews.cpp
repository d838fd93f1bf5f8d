// Fisheye and split views of the simulated render. The simulated site has no fisheye cameras
// and shows no split pictures: every such operation is refused.
#include <Sim/SimRenderService.h>

namespace Sim {

int SimRenderService::FisheyeMouseOperation(int, int, int, int, int, int, int)
{
    return -1;
}

int SimRenderService::RestoreFisheyeViews(int, int, int, int, int, Pelm::FisheyeModeState*)
{
    return -1;
}

int SimRenderService::SetFisheyeView(int, int, int, int, int, int*, int*, int*, int*, int16_t*, int,
                                     int, int*, int*, int*, int*, int*)
{
    return 0;
}

bool SimRenderService::FisheyeHitTest(int, int, int, int, int, int*)
{
    return false;
}

int SimRenderService::SetFisheyeDisplay(int, int, int, int, int, int, bool)
{
    return -1;
}

bool SimRenderService::IsFisheyePort(int)
{
    return false;
}

int SimRenderService::GetFisheyeState(int)
{
    return 0;
}

int SimRenderService::FisheyePointToSource(int, int, int, int, int*, int*)
{
    return 0;
}

int SimRenderService::SetSplitMode(int, int)
{
    return 0;
}

int SimRenderService::SetSplitRegions(int, const Pelm::SplitRegion*, int)
{
    return -1;
}

} // namespace Sim
