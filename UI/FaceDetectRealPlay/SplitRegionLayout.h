#pragma once

#include "FaceDetectRealPlay/OverlayShape.h"

#include <Pelm/RenderRecords.h>

#include <QMap>
#include <QRect>
#include <QVector>

#include <cstddef>

namespace Orlenta {

static_assert(offsetof(Pelm::SplitRegion, anchorX) == 16, "SplitRegion layout");
static_assert(offsetof(Pelm::SplitRegion, pictureWidth) == 24, "SplitRegion layout");

/// The geometry of a split layout: an overview of one camera's picture plus three (kind 1) or
/// five (kind 2) enlarged regions of it. Regions are in pixels of the decoded picture (W x H);
/// cw x ch is the window's render surface. Pure functions.
class SplitRegionLayout
{
public:
    using Regions = QMap<int, Pelm::SplitRegion>;

    /// The operations of AdjustRegion.
    enum Operation
    {
        DragInOverview = 0,
        DragInSubPicture = 1,
        Shrink = 2,
        Grow = 3,
    };

    /// 3 for kind 1, 5 for kind 2, 0 otherwise.
    static int RegionCount(int kind);
    static int RegionColor(int index);
    /// The default regions of a W x H picture, carrying that size and no anchor.
    static Regions DefaultRegions(int kind, int W, int H);
    /// The region under the window point (x, y) of the overview; ties go to the nearest centre,
    /// then the lowest index. -1 when none, for an empty window or picture.
    static int RegionAt(const Regions& regions, int kind, int x, int y, int W, int H, int cw,
                        int ch);
    /// One step of a drag (from dragStart by the window displacement dx, dy), a shrink or a grow
    /// on region. Other operations change nothing.
    static void AdjustRegion(Pelm::SplitRegion* region, const Pelm::SplitRegion& dragStart,
                             int kind, int op, int step, int dx, int dy, int W, int H, int cw,
                             int ch);
    /// True when every region of the kind is there and inside the picture.
    static bool AllInside(const Regions& regions, int kind, int W, int H);
    /// The regions rescaled to W x H when region 0 refers to another size; false when they were
    /// current already.
    static bool Rescale(Regions* regions, int W, int H);
    /// The overview frames, the selected region's sub-picture frame and the separator lines.
    static QVector<OverlayShape> Shapes(const Regions& regions, int kind, int selected, int W,
                                        int H, int cw, int ch);
    /// The sub-picture of region index in a cw x ch cell; empty for an index the kind lacks.
    static QRect SubPictureRect(int kind, int index, int cw, int ch);
};

} // namespace Orlenta
