#pragma once

#include <map>
#include <string>

namespace Orlenta {

/// What one grid window was last asked to show.
struct OpenVideoInfo
{
    std::string cameraId;
    int streamType = -1; ///< 0 multi-play, 1 main, 2 assist, 3 second assist; -1 none
    bool opened = false;
};

/// The open-video table of the preview: per window 0 .. 63 the camera and stream type it was
/// opened with, kept over split changes so that a larger split opens them again.
class VideoOpenManager
{
public:
    VideoOpenManager();

    bool AddOpenVideoInfo(int wnd, const std::string& cameraId, int streamType);
    bool GetOpenVideoInfo(int wnd, OpenVideoInfo& out) const;
    bool SwapOpenVideoInfo(int a, int b);
    bool ResetOpenVideoInfo(int wnd);
    bool ResetAll();

private:
    std::map<int, OpenVideoInfo> m_entries;
};

} // namespace Orlenta
