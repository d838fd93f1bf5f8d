#pragma once


#include <Pelm/RenderRecords.h>

#include <QPoint>
#include <QRect>
#include <QVector>

#include <cstddef>
#include <cstdint>

namespace Orlenta {

static_assert(offsetof(Pelm::FisheyeModeState, views) == 0, "FisheyeModeState layout");
static_assert(sizeof(Pelm::FisheyeModeState::View) == 32, "FisheyeModeState layout");
static_assert(offsetof(Pelm::FisheyeModeState, modeValueA) == 288, "FisheyeModeState layout");
static_assert(offsetof(Pelm::FisheyeModeState, modeValueB) == 292, "FisheyeModeState layout");
static_assert(offsetof(Pelm::FisheyeModeState, valid) == 296, "FisheyeModeState layout");

/// The geometry of the in-cell fisheye layouts 0 to 14 (15 = none): which sub-pictures a mode has,
/// the region number of each, the view kind the render is given for it, the colours, separator
/// lines and frames drawn over it and the conversion of cell points into 8192 units of one
/// sub-picture. w and h are the size of the window's render surface, r the cell's ratio for the
/// mode. Pure functions.
class FisheyeLayout
{
public:
    static constexpr int kUnits = 8192;
    static constexpr int kOutlinePoints = 160;
    static constexpr int kOutlineCount = 4;
    static constexpr int kSeparatorColor = 0x777777;

    /// A line between two cell points.
    struct Line
    {
        QPoint from;
        QPoint to;
    };

    /// Origin and size of a sub-picture, the frame of the point conversion.
    struct Pane
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    static int SubPictureCount(int mode);
    /// The region of sub-picture sub of mode; 0 for a pair outside the table.
    static int RegionOfSubPicture(int mode, int sub);
    /// The sub-picture of region; 0 for region 0 and above 34.
    static int SubPictureOfRegion(int region);
    /// 1 dewarped view, 4 the whole picture carrying the outlines, 0 a plain sub-picture.
    static int ViewKindOf(int mode, int sub);
    /// Regions 2, 3, 4, 8, 12, 23 and 28 are never outlined.
    static bool IsDewarpedRegion(int region);
    /// 0xRRGGBB of a region's outline and frame.
    static int RegionColor(int region);

    /// The separator lines of mode in drawing order.
    static QVector<Line> SeparatorLines(int mode, int w, int h, float r);
    /// The frame of sub-picture sub, bounded by the separator lines and the surface edges 1, w,
    /// 1 and h; an empty rectangle for a sub-picture the mode does not have.
    static QRect SubPictureFrame(int mode, int sub, int w, int h, float r);
    /// The pane of sub-picture sub for the point conversion; false when the mode has none.
    static bool ConversionPane(int mode, int sub, int w, int h, float r, Pane* out);
    /// (x, y) of the surface in 8192 units of pane; false for an empty pane.
    static bool ToPaneUnits(const Pane& pane, int x, int y, QPoint* out);

    /// A closed five-point rectangle: top-left, top-right, bottom-right, bottom-left, top-left.
    static QVector<QPoint> FramePoints(const QRect& frame);
    /// A line as the four corners of its bounding rectangle.
    static QVector<QPoint> LinePoints(const Line& line);

    /// An outline of 160 points (8192 units; (0, 0) and (0xFFFF, 0xFFFF) are empty) as cell points
    /// of the kind-4 sub-picture of modes 2 and 4 to 9, split into two polylines where it meets
    /// the picture's left or right edge. Other modes give two empty polylines.
    static void OutlinePolylines(int mode, const int16_t* outline, int w, int h, float r,
                                 QVector<QPoint>* first, QVector<QPoint>* second);
    /// Modes 10 and 11: the square marking (value1, value2) of the centre sub-picture.
    static QVector<QPoint> CentreMarker(int w, int h, float r, int value1, int value2);

    /// True when points (signed 16-bit, x and y pairs) lie on all four sides of (px, py).
    static bool Surrounds(const int16_t* points, int count, int px, int py);
    static bool Surrounds(const QVector<QPoint>& points, const QPoint& point);
};

} // namespace Orlenta
