#include "FaceDetectRealPlay/FisheyeLayout.h"

#include <algorithm>

namespace Orlenta {
namespace {

struct ModeRegions
{
    int first; ///< region of sub-picture 0; 0 for a mode without regions
    int count;
};

ModeRegions modeRegions(int mode)
{
    switch (mode) {
    case 2:
        return {1, 2};
    case 3:
        return {3, 2};
    case 4:
    case 5:
    case 13:
    case 14:
        return {8, 4};
    case 6:
        return {5, 3};
    case 7:
    case 8:
        return {12, 5};
    case 9:
        return {17, 7};
    case 10:
    case 11:
        return {24, 9};
    case 12:
        return {33, 2};
    default:
        return {0, 0};
    }
}

int atLeastOne(int value)
{
    return value == 0 ? 1 : value;
}

FisheyeLayout::Line line(int x1, int y1, int x2, int y2)
{
    return {QPoint(atLeastOne(x1), atLeastOne(y1)), QPoint(atLeastOne(x2), atLeastOne(y2))};
}

bool isEmptyPoint(uint16_t x, uint16_t y)
{
    return (x == 0 && y == 0) || (x == 0xFFFF && y == 0xFFFF);
}

/// The x edges of the columns and y edges of the rows of a mode's frames.
struct Grid
{
    QVector<int> xs;
    QVector<int> ys;
};

QRect cellOf(const Grid& grid, int column, int row, int columnSpan = 1, int rowSpan = 1)
{
    return QRect(QPoint(grid.xs.at(column), grid.ys.at(row)),
                 QPoint(grid.xs.at(column + columnSpan), grid.ys.at(row + rowSpan)));
}

} // namespace

int FisheyeLayout::SubPictureCount(int mode)
{
    const int count = modeRegions(mode).count;
    return count == 0 ? 1 : count;
}

int FisheyeLayout::RegionOfSubPicture(int mode, int sub)
{
    const ModeRegions regions = modeRegions(mode);
    if (sub < 0 || sub >= regions.count)
        return 0;
    return regions.first + sub;
}

int FisheyeLayout::SubPictureOfRegion(int region)
{
    static const int firsts[] = {1, 3, 5, 8, 12, 17, 24, 33, 35};
    for (int i = 0; i + 1 < int(sizeof firsts / sizeof firsts[0]); ++i) {
        if (region >= firsts[i] && region < firsts[i + 1])
            return region - firsts[i];
    }
    return 0;
}

int FisheyeLayout::ViewKindOf(int mode, int sub)
{
    const bool inside = sub >= 0 && sub < modeRegions(mode).count;
    switch (mode) {
    case 2:
        return !inside ? 0 : (sub == 0 ? 1 : 4);
    case 3:
        return 4;
    case 5:
    case 8:
        return !inside ? 0 : (sub == 0 ? 4 : 1);
    case 9:
        return !inside ? 0 : (sub == 6 ? 4 : 1);
    case 11:
        if (sub == 9)
            return 1;
        return !inside ? 0 : (sub == 4 ? 4 : 1);
    case 14:
        return 1;
    default:
        return 0;
    }
}

bool FisheyeLayout::IsDewarpedRegion(int region)
{
    switch (region) {
    case 2:
    case 3:
    case 4:
    case 8:
    case 12:
    case 23:
    case 28:
        return false;
    default:
        return true;
    }
}

int FisheyeLayout::RegionColor(int region)
{
    switch (region) {
    case 2:
    case 5:
    case 8:
    case 12:
    case 23:
    case 28:
        return 0x0000FF;
    case 4:
    case 7:
    case 10:
    case 14:
    case 18:
    case 25:
    case 34:
        return 0xFF0000;
    case 11:
    case 15:
    case 19:
    case 26:
        return 0x00FFFF;
    case 16:
    case 20:
    case 27:
        return 0xFF00C6;
    case 21:
    case 29:
        return 0xFFDE00;
    case 22:
    case 30:
        return 0x00008C;
    case 31:
        return 0x007EFF;
    case 32:
        return 0x90FF00;
    default:
        return 0x00FF00;
    }
}

QVector<FisheyeLayout::Line> FisheyeLayout::SeparatorLines(int mode, int w, int h, float r)
{
    const int wr = int(w * r);
    const int hr = int(h * r);
    const int column2 = int(w * (r + (1 - r) / 2));
    switch (mode) {
    case 2:
    case 3:
        return {line(1, hr, w, hr)};
    case 4:
    case 5:
    case 13:
    case 14:
        return {line(wr, 1, wr, h), line(1, hr, w, hr)};
    case 6:
        return {line(wr, 1, wr, h), line(column2, 1, column2, h)};
    case 7:
    case 8:
        return {line(wr, 1, wr, h), line(column2, 1, column2, h), line(wr, h / 2, w, h / 2)};
    case 9: {
        const int hr2 = int(2 * h * r);
        return {line(1, hr, w, hr), line(1, hr2, w, hr2), line(w / 3, 1, w / 3, hr2),
                line(2 * w / 3, 1, 2 * w / 3, hr2)};
    }
    case 10:
    case 11: {
        const int wr2 = int(2 * w * r);
        const int hr2 = int(2 * h * r);
        return {line(wr, 1, wr, h), line(wr2, 1, wr2, h), line(1, hr, w, hr), line(1, hr2, w, hr2)};
    }
    case 12:
        return {line(wr, 1, wr, h)};
    default:
        return {};
    }
}

QRect FisheyeLayout::SubPictureFrame(int mode, int sub, int w, int h, float r)
{
    const int wr = atLeastOne(int(w * r));
    const int hr = atLeastOne(int(h * r));
    const int column2 = atLeastOne(int(w * (r + (1 - r) / 2)));
    if (mode == 0 || mode == 1)
        return sub == 0 ? QRect(QPoint(1, 1), QPoint(w, h)) : QRect();
    if (sub < 0 || sub >= modeRegions(mode).count)
        return QRect();
    switch (mode) {
    case 2:
    case 3:
        return cellOf({{1, w}, {1, hr, h}}, 0, sub);
    case 4:
    case 5:
    case 13:
    case 14:
        return cellOf({{1, wr, w}, {1, hr, h}}, sub % 2, sub / 2);
    case 6:
        return cellOf({{1, wr, column2, w}, {1, h}}, sub, 0);
    case 7:
    case 8: {
        const Grid grid{{1, wr, column2, w}, {1, atLeastOne(h / 2), h}};
        if (sub == 0)
            return cellOf(grid, 0, 0, 1, 2);
        return cellOf(grid, 1 + (sub - 1) % 2, (sub - 1) / 2);
    }
    case 9: {
        const Grid grid{{1, atLeastOne(w / 3), atLeastOne(2 * w / 3), w},
                        {1, hr, atLeastOne(int(2 * h * r)), h}};
        if (sub == 6)
            return cellOf(grid, 0, 2, 3, 1);
        return cellOf(grid, sub % 3, sub / 3);
    }
    case 10:
    case 11: {
        const Grid grid{{1, wr, atLeastOne(int(2 * w * r)), w},
                        {1, hr, atLeastOne(int(2 * h * r)), h}};
        return cellOf(grid, sub % 3, sub / 3);
    }
    case 12:
        return cellOf({{1, wr, w}, {1, h}}, sub, 0);
    default:
        return QRect();
    }
}

bool FisheyeLayout::ConversionPane(int mode, int sub, int w, int h, float r, Pane* out)
{
    const int wr = int(w * r);
    const int hr = int(h * r);
    const int column = int(w * (1 - r) / 2);
    const int column2 = int(w * (r + (1 - r) / 2));
    if (sub < 0 || sub >= modeRegions(mode).count)
        return false;
    switch (mode) {
    case 2:
    case 3:
        *out = sub == 0 ? Pane{0, 0, w, hr} : Pane{0, hr, w, int(h * (1 - r))};
        return true;
    case 4:
    case 5:
    case 13:
    case 14:
        *out = Pane{sub % 2 ? wr : 0, sub / 2 ? hr : 0, wr, hr};
        return true;
    case 6:
        *out = sub == 0 ? Pane{0, 0, wr, h} : Pane{sub == 1 ? wr : column2, 0, column, h};
        return true;
    case 7:
    case 8:
        if (sub == 0)
            *out = Pane{0, 0, wr, h};
        else
            *out = Pane{(sub - 1) % 2 ? column2 : wr, (sub - 1) / 2 ? h / 2 : 0, column, h / 2};
        return true;
    case 9:
        if (sub == 6)
            *out = Pane{0, int(2 * h * r), w, int(h * (1 - 2 * r))};
        else
            *out = Pane{(sub % 3) * (w / 3), sub / 3 ? hr : 0, w / 3, hr};
        return true;
    case 10:
    case 11:
        *out = Pane{(sub % 3) * (w / 3), (sub / 3) * (h / 3), w / 3, h / 3};
        return true;
    default:
        return false;
    }
}

bool FisheyeLayout::ToPaneUnits(const Pane& pane, int x, int y, QPoint* out)
{
    if (pane.width <= 0 || pane.height <= 0)
        return false;
    *out = QPoint(int(qint64(x - pane.x) * kUnits / pane.width),
                  int(qint64(y - pane.y) * kUnits / pane.height));
    return true;
}

QVector<QPoint> FisheyeLayout::FramePoints(const QRect& frame)
{
    return {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft(),
            frame.topLeft()};
}

QVector<QPoint> FisheyeLayout::LinePoints(const Line& line)
{
    const int left = std::min(line.from.x(), line.to.x());
    const int right = std::max(line.from.x(), line.to.x());
    const int top = std::min(line.from.y(), line.to.y());
    const int bottom = std::max(line.from.y(), line.to.y());
    return {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)};
}

void FisheyeLayout::OutlinePolylines(int mode, const int16_t* outline, int w, int h, float r,
                                     QVector<QPoint>* first, QVector<QPoint>* second)
{
    first->clear();
    second->clear();
    if (!outline || mode < 2 || mode > 9 || mode == 3)
        return;
    auto xAt = [outline](int i) { return uint16_t(outline[2 * i]); };
    auto yAt = [outline](int i) { return uint16_t(outline[2 * i + 1]); };
    auto toCell = [&](int x, int y) {
        if (mode == 2 || mode == 9) {
            const float k = mode == 2 ? r : 2 * r;
            return QPoint(int(qint64(x) * w / kUnits), int(y * h * (1 - k) / kUnits + h * k));
        }
        if (mode == 4 || mode == 5)
            return QPoint(int(x * w * r / kUnits), int(y * h * r / kUnits));
        return QPoint(int(x * w * r / kUnits), int(qint64(y) * h / kUnits));
    };
    bool onSecond = false;
    for (int i = 0; i < kOutlinePoints; ++i) {
        if (xAt(i) == 0 || xAt(i) == kUnits - 1) {
            onSecond = xAt(i) == kUnits - 1;
            break;
        }
    }
    for (int i = 0; i < kOutlinePoints; ++i) {
        if (isEmptyPoint(xAt(i), yAt(i)))
            continue;
        const QPoint point = toCell(xAt(i), yAt(i));
        const int nextX = i + 1 < kOutlinePoints ? xAt(i + 1) : 0;
        if (point.x() == 0) {
            first->append(point);
            onSecond = nextX >= 2500;
        } else if (point.x() == w - 1) {
            second->append(point);
            onSecond = nextX > 5500;
        } else {
            (onSecond ? second : first)->append(point);
        }
    }
}

QVector<QPoint> FisheyeLayout::CentreMarker(int w, int h, float r, int value1, int value2)
{
    const float v1 = std::min(std::max(value1, 0), kUnits);
    const float v2 = std::min(std::max(value2, 0), kUnits);
    const float cx = w * r + v1 * w * r / kUnits;
    const float cy = h * r + v2 * h * r / kUnits;
    const int left = std::max(int(cx - 10), int(w * r));
    const int right = std::min(int(cx + 10), int(2 * w * r));
    const int top = std::max(int(cy - 10), int(h * r));
    const int bottom = std::min(int(cy + 10), int(2 * h * r));
    return {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom),
            QPoint(left, top)};
}

bool FisheyeLayout::Surrounds(const int16_t* points, int count, int px, int py)
{
    QVector<QPoint> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(QPoint(points[2 * i], points[2 * i + 1]));
    return Surrounds(list, QPoint(px, py));
}

bool FisheyeLayout::Surrounds(const QVector<QPoint>& points, const QPoint& point)
{
    bool lowerRight = false, upperLeft = false, upperRight = false, lowerLeft = false;
    for (const QPoint& p : points) {
        lowerRight |= p.x() >= point.x() && p.y() >= point.y();
        upperLeft |= p.x() <= point.x() && p.y() <= point.y();
        upperRight |= p.x() >= point.x() && p.y() <= point.y();
        lowerLeft |= p.x() <= point.x() && p.y() >= point.y();
    }
    return lowerRight && upperLeft && upperRight && lowerLeft;
}

} // namespace Orlenta
