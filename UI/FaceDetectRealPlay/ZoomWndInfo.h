#pragma once

#include <QRect>

#include <map>

namespace Orlenta {

/// The electronic zoom of one region of a window.
struct ZoomWndInfo
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    int renderPort = -1;
    QRect current; ///< picture pixels; empty = never zoomed or back at the whole picture
    QRect reserved;
    int level = -1; ///< -1 until the first step; 0 = the whole picture
    double scaleX = 1.0;
    double scaleY = 1.0;
    std::map<int, QRect> levels; ///< level -> rectangle
    QRect applied;               ///< the last rectangle sent to the render
    int reserved2 = 0;
};

/// The ladder of ten rectangle sizes for a picture of width by height; from level 1 on it stops
/// at the first level whose width equals the previous one.
std::map<int, QRect> BuildZoomLevels(int width, int height);

/// One wheel step of info (whose picture size and ladder are set) for a cursor at cursor inside a
/// window of size window: answers false when the step changes nothing (in at the last level, out
/// at level 0). The new rectangle is in info.current and info.applied.
bool ZoomStep(ZoomWndInfo* info, bool zoomIn, const QPoint& cursor, const QSize& window);

} // namespace Orlenta
