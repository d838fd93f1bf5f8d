/*
 * Places, moves and resizes the enlarged regions of a split layout and turns them into overlay
 * shapes. Regions stay in picture pixels; the window cell is a 2 by 2 grid for kind 1, with the
 * overview in one quarter, and a 3 by 3 grid for kind 2, with the overview over two thirds of each
 * side. Hit tests and drags convert window pixels to picture pixels, and drawing converts them
 * back, so the factors 2 and 3/2 must agree in all of them. A drag also records the region's
 * centre as its anchor, which later shrinks use to choose the side that gives way.
 */
#include "FaceDetectRealPlay/SplitRegionLayout.h"

#include "FaceDetectRealPlay/FisheyeLayout.h"

#include <ztl/DPortable.h>

#include <cmath>

namespace Orlenta {
namespace {

// Region edges as fractions of the picture's width and height.
struct Factors
{
    double left, top, right, bottom;
};

// Each region spans 0.49 of both sides, so it starts with the picture's own aspect.
const Factors kKind1[] = {
    {0.255, 0.0050000000000000044, 0.745, 0.495},
    {0.0050000000000000044, 0.505, 0.495, 0.995},
    {0.505, 0.505, 0.995, 0.995},
};

// Same idea with 0.32 of both sides.
const Factors kKind2[] = {
    {0.33999999999999997, 0.006666666666666672, 0.66, 0.32666666666666666},
    {0.09, 0.33999999999999997, 0.41000000000000003, 0.66},
    {0.5900000000000001, 0.33999999999999997, 0.91, 0.66},
    {0.09, 0.6733333333333333, 0.41000000000000003, 0.9933333333333333},
    {0.5900000000000001, 0.6733333333333333, 0.91, 0.9933333333333333},
};

const int kColors[] = {0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00C6, 0xFFDE00};

OverlayShape separator(int x1, int y1, int x2, int y2)
{
    return MakeOverlayShape(FisheyeLayout::kSeparatorColor, 1, 0,
                            FisheyeLayout::LinePoints({QPoint(x1, y1), QPoint(x2, y2)}));
}

// Maps a picture coordinate into the overview part of the cell, the inverse of the mapping in
// RegionAt. With a 1920 wide picture and a 960 wide cell, 400 becomes 100 for kind 1 and 133 for
// kind 2. The product is taken in 64 bits before dividing, which keeps precision and avoids
// overflow.
int scaleToCell(int kind, int value, int cell, int picture)
{
    if (kind == 1)
        return int(qint64(value) * cell / picture / 2);
    return int(qint64(value) * cell / picture * 2 / 3);
}

/// The aspect step: the side with more room to it gives way until the region has the picture's
/// aspect again.
void keepAspect(Pelm::SplitRegion* r, float a, int W, int H)
{
    const int width = r->right - r->left;
    const int height = r->bottom - r->top;
    // A region without width has no ratio; the division below needs this exit.
    if (width == 0)
        return;
    const float ratio = float(height) / width;
    if (a > ratio) {
        const int d = int(width * (a - ratio));
        if (W - r->right > r->left)
            r->right -= d;
        else
            r->left += d;
    } else {
        const int d = int(height * (ratio - a));
        if (H - r->bottom < r->top)
            r->bottom -= d;
        else
            r->top += d;
    }
}

// Moves the region by a displacement in picture pixels. Positions come from the region as it was
// when the drag began, so truncation does not add up over many mouse moves.
void drag(Pelm::SplitRegion* r, const Pelm::SplitRegion& start, float mx, float my, int W, int H)
{
    // The size must be read before the edges are overwritten, because the border cases rebuild the
    // opposite edge from it. An edge pair of 100 and 500 moved by -150 becomes -50 and 350, then 0
    // and 400.
    const int width = r->right - r->left;
    const int height = r->bottom - r->top;
    const int left = int(start.left + mx);
    const int right = int(start.right + mx);
    const int top = int(start.top + my);
    const int bottom = int(start.bottom + my);
    r->left = left;
    r->right = right;
    r->top = top;
    r->bottom = bottom;
    if (left < 0) {
        r->left = 0;
        r->right = width;
    } else if (right > W) {
        r->right = W;
        r->left = W - width;
    } else if (top < 0) {
        r->top = 0;
        r->bottom = height;
    } else if (bottom > H) {
        r->bottom = H;
        r->top = H - height;
    }
    // The centre becomes the anchor; shrink reads it, while grow and shrink leave it alone.
    r->anchorX = (r->left + r->right) / 2;
    r->anchorY = (r->top + r->bottom) / 2;
}

// Takes s and t off the region per side, or the same half amounts from one side and its neighbours
// when the region sits off its anchor.
void shrink(Pelm::SplitRegion* r, float s, float t, float sx, float sy, int W, int H, float a)
{
    // The floor is a tenth of the picture in each direction. For W = 1920 and s = 19.2, a width of
    // 200 would drop to 161.6, below 192, so the region snaps to 192 by H / 10 from its top left
    // corner, and the aspect step is skipped.
    if (r->right - r->left - 2 * s < W / 10 || r->bottom - r->top - 2 * t < H / 10) {
        r->right = r->left + W / 10;
        r->bottom = r->top + H / 10;
        return;
    }
    auto inwards = [&] {
        r->left = int(r->left + s);
        r->right = int(r->right - s);
        r->top = int(r->top + t);
        r->bottom = int(r->bottom - t);
    };
    // Anchor (0, 0) means none was set, as in the default regions, so all sides move in evenly.
    if (r->anchorX == 0 && r->anchorY == 0) {
        inwards();
    } else {
        const int dl = r->anchorX - r->left;
        const int dr = r->right - r->anchorX;
        const int dt = r->anchorY - r->top;
        const int db = r->bottom - r->anchorY;
        // An imbalance above sx, half a percent of the width, means the region has drifted off its
        // anchor, for example by growing against a border. Only the farther side then moves, by s,
        // and top and bottom share t, so both dimensions lose the same fraction. The vertical
        // imbalance is looked at only once the horizontal one is within tolerance.
        if (std::abs(dl - dr) > sx) {
            if (dl > dr) {
                ztl::DebugOutput("Left");
                r->left = int(r->left + s);
            } else {
                ztl::DebugOutput("Right");
                r->right = int(r->right - s);
            }
            r->top = int(r->top + t / 2);
            r->bottom = int(r->bottom - t / 2);
        } else if (std::abs(dt - db) > sy) {
            if (dt > db) {
                ztl::DebugOutput("Top");
                r->top = int(r->top + t);
            } else {
                ztl::DebugOutput("Bottom");
                r->bottom = int(r->bottom - t);
            }
            r->left = int(r->left + s / 2);
            r->right = int(r->right - s / 2);
        } else {
            inwards();
        }
    }
    keepAspect(r, a, W, H);
}

// Widens the region by s and t on each side; at a border, the growth that does not fit goes to the
// opposite side.
void grow(Pelm::SplitRegion* r, float s, float t, int W, int H, float a)
{
    const Pelm::SplitRegion old = *r;
    r->left = int(old.left - s);
    r->right = int(old.right + s);
    r->top = int(old.top - t);
    r->bottom = int(old.bottom + t);
    const float g = 2 * s;
    const float gt = 2 * t;
    // Example: edges 10 and 400 with s = 20 would give -10 and 420. Of the 40 pixels wanted, 10
    // fit on the left, so over is 30 and the right edge goes to 430.
    if (r->left < 0) {
        const float over = g - old.left;
        r->left = 0;
        r->right = int(old.right + over);
        r->top = int(old.top - over * a / 2);
        r->bottom = int(old.bottom + over * a / 2);
    } else if (r->right > W) {
        const float over = g - (W - old.right);
        r->right = W;
        r->left = int(old.left - over);
        r->top = int(old.top - over * a / 2);
        r->bottom = int(old.bottom + over * a / 2);
    } else if (r->top < 0) {
        const float over = gt - old.top;
        r->top = 0;
        r->bottom = int(old.bottom + over);
        r->left = int(old.left - over / a / 2);
        r->right = int(old.right + over / a / 2);
    } else if (r->bottom > H) {
        const float over = gt - (H - old.bottom);
        r->bottom = H;
        r->top = int(old.top - over);
        r->left = int(old.left - over / a / 2);
        r->right = int(old.right + over / a / 2);
    }
    // The chain above handles one border per call, and the shifted growth can cross another, so
    // every edge is clamped before the aspect step.
    r->left = std::max(r->left, 0);
    r->top = std::max(r->top, 0);
    r->right = std::min(r->right, W);
    r->bottom = std::min(r->bottom, H);
    keepAspect(r, a, W, H);
}

} // namespace

int SplitRegionLayout::RegionCount(int kind)
{
    return kind == 1 ? 3 : kind == 2 ? 5 : 0;
}

int SplitRegionLayout::RegionColor(int index)
{
    return index >= 0 && index < 5 ? kColors[index] : kColors[0];
}

SplitRegionLayout::Regions SplitRegionLayout::DefaultRegions(int kind, int W, int H)
{
    Regions regions;
    // Any kind other than 1 picks the second table, but RegionCount is 0 for unknown kinds, so the
    // loop does not run and the result is empty.
    const Factors* factors = kind == 1 ? kKind1 : kKind2;
    for (int i = 0; i < RegionCount(kind); ++i) {
        // Zeroing leaves the anchor at (0, 0), which shrink reads as no anchor.
        Pelm::SplitRegion r{};
        r.left = int(W * factors[i].left);
        r.top = int(H * factors[i].top);
        r.right = int(W * factors[i].right);
        r.bottom = int(H * factors[i].bottom);
        r.pictureWidth = W;
        r.pictureHeight = H;
        regions.insert(i, r);
    }
    return regions;
}

int SplitRegionLayout::RegionAt(const Regions& regions, int kind, int x, int y, int W, int H,
                                int cw, int ch)
{
    if (cw <= 0 || ch <= 0 || W <= 0 || H <= 0 || RegionCount(kind) == 0)
        return -1;
    // Undoes the overview scaling: x = 100 in a 960 wide cell over a 1920 wide picture is 400 for
    // kind 1 and 300 for kind 2.
    const qint64 px = kind == 1 ? qint64(W) * x * 2 / cw : qint64(W) * x * 3 / cw / 2;
    const qint64 py = kind == 1 ? qint64(H) * y * 2 / ch : qint64(H) * y * 3 / ch / 2;
    int best = -1;
    qint64 bestDistance = 0;
    for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
        const Pelm::SplitRegion& r = it.value();
        if (px < r.left || px > r.right || py < r.top || py > r.bottom)
            continue;
        const qint64 dx = px - (r.left + r.right) / 2;
        const qint64 dy = py - (r.top + r.bottom) / 2;
        const qint64 distance = dx * dx + dy * dy;
        // The strict comparison keeps the earlier region on a tie, and QMap iterates in ascending
        // key order.
        if (best < 0 || distance < bestDistance) {
            best = it.key();
            bestDistance = distance;
        }
    }
    return best;
}

void SplitRegionLayout::AdjustRegion(Pelm::SplitRegion* region, const Pelm::SplitRegion& dragStart,
                                     int kind, int op, int step, int dx, int dy, int W, int H,
                                     int cw, int ch)
{
    if (cw <= 0 || ch <= 0 || W <= 0 || H <= 0)
        return;
    // Window pixels become picture pixels at full cell scale; f below adds the overview's
    // reduction.
    const int ddx = int(qint64(W) * dx / cw);
    const int ddy = int(qint64(H) * dy / ch);
    const float f = kind == 1 ? 2.0f : 1.5f;
    // One step of a shrink or grow is half a percent of the picture per side.
    const float sx = 0.005f * W;
    const float sy = 0.005f * H;
    const float a = float(H) / W;
    switch (op) {
    case DragInOverview:
        drag(region, dragStart, ddx * f, ddy * f, W, H);
        break;
    case DragInSubPicture:
        // The sign is reversed because pulling the enlarged picture to the right brings what lies
        // to its left into view, so the region moves left.
        drag(region, dragStart, -ddx, -ddy, W, H);
        break;
    case Shrink:
        shrink(region, step * sx, step * sy, sx, sy, W, H, a);
        break;
    case Grow:
        grow(region, step * sx, step * sy, W, H, a);
        break;
    default:
        break;
    }
}

// Edges lying exactly on W or H count as inside, which matches where drag and grow clamp. An
// unknown kind requires no regions and yields true.
bool SplitRegionLayout::AllInside(const Regions& regions, int kind, int W, int H)
{
    for (int i = 0; i < RegionCount(kind); ++i) {
        auto it = regions.constFind(i);
        if (it == regions.cend())
            return false;
        const Pelm::SplitRegion& r = it.value();
        if (r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0 || r.left > W || r.right > W ||
            r.top > H || r.bottom > H)
            return false;
    }
    return true;
}

bool SplitRegionLayout::Rescale(Regions* regions, int W, int H)
{
    // Region 0 speaks for the whole set; without it, or with a stored size that is not positive,
    // nothing is scaled and the result is false.
    auto first = regions->constFind(0);
    if (first == regions->cend())
        return false;
    // Copied out first, since the loop overwrites the stored size in region 0 too.
    const int storedW = first->pictureWidth;
    const int storedH = first->pictureHeight;
    if ((storedW == W && storedH == H) || storedW <= 0 || storedH <= 0)
        return false;
    const double fx = double(W) / storedW;
    const double fy = double(H) / storedH;
    for (Pelm::SplitRegion& r : *regions) {
        r.left = int(r.left * fx + 0.5);
        r.right = int(r.right * fx + 0.5);
        r.top = int(r.top * fy + 0.5);
        r.bottom = int(r.bottom * fy + 0.5);
        r.pictureWidth = W;
        r.pictureHeight = H;
    }
    return true;
}

// Kind 1 uses the three quarters beside the overview, kind 2 the right column and bottom row of
// its grid. QRect counts both corner points as inside, so neighbours share a border line and
// width() is one more than the difference: 480 to 960 gives 481.
QRect SplitRegionLayout::SubPictureRect(int kind, int index, int cw, int ch)
{
    if (kind == 1) {
        switch (index) {
        case 0:
            return QRect(QPoint(cw / 2, 0), QPoint(cw, ch / 2));
        case 1:
            return QRect(QPoint(0, ch / 2), QPoint(cw / 2, ch));
        case 2:
            return QRect(QPoint(cw / 2, ch / 2), QPoint(cw, ch));
        default:
            return QRect();
        }
    }
    if (kind != 2)
        return QRect();
    const int x1 = cw / 3, x2 = 2 * cw / 3, y1 = ch / 3, y2 = 2 * ch / 3;
    switch (index) {
    case 0:
        return QRect(QPoint(x2, 0), QPoint(cw, y1));
    case 1:
        return QRect(QPoint(x2, y1), QPoint(cw, y2));
    case 2:
        return QRect(QPoint(0, y2), QPoint(x1, ch));
    case 3:
        return QRect(QPoint(x1, y2), QPoint(x2, ch));
    case 4:
        return QRect(QPoint(x2, y2), QPoint(cw, ch));
    default:
        return QRect();
    }
}

QVector<OverlayShape> SplitRegionLayout::Shapes(const Regions& regions, int kind, int selected,
                                                int W, int H, int cw, int ch)
{
    QVector<OverlayShape> shapes;
    if (W <= 0 || H <= 0 || RegionCount(kind) == 0)
        return shapes;
    int tag = 10;
    for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
        const Pelm::SplitRegion& r = it.value();
        const QRect frame(
            QPoint(scaleToCell(kind, r.left, cw, W), scaleToCell(kind, r.top, ch, H)),
            QPoint(scaleToCell(kind, r.right, cw, W), scaleToCell(kind, r.bottom, ch, H)));
        const bool isSelected = it.key() == selected;
        // The selected frame is thicker and gets 100; the others count down from 10, and the
        // counter moves only for them.
        shapes << MakeOverlayShape(RegionColor(it.key()), isSelected ? 3 : 2,
                                   isSelected ? 100 : tag--, FisheyeLayout::FramePoints(frame));
    }
    const QRect sub = SubPictureRect(kind, selected, cw, ch);
    // A selection without a sub-picture, such as -1, gives a null rectangle and no frame.
    if (!sub.isNull())
        shapes << MakeOverlayShape(RegionColor(selected), 3, 10, FisheyeLayout::FramePoints(sub));
    if (kind == 1) {
        shapes << separator(0, ch / 2, cw, ch / 2) << separator(cw / 2, 0, cw / 2, ch);
    } else {
        // Two full lines cut off the right column and bottom row; two short ones divide these,
        // leaving the overview undivided.
        shapes << separator(0, 2 * ch / 3, cw, 2 * ch / 3)
               << separator(2 * cw / 3, 0, 2 * cw / 3, ch)
               << separator(2 * cw / 3, ch / 3, cw, ch / 3)
               << separator(cw / 3, 2 * ch / 3, cw / 3, ch);
    }
    return shapes;
}

} // namespace Orlenta
