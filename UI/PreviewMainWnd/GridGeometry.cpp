/*
 * Turns a split layout into pixel rectangles. BuildSlotMap first resolves which layout position
 * each window takes, and GetGridRect needs that map to find the grid lines a window spans.
 * AspectRect works a level lower, inside a single cell. Nothing is kept between calls.
 */
#include "PreviewMainWnd/GridGeometry.h"

#include <QtGlobal>

namespace Orlenta {
namespace GridGeometry {

SlotMap BuildSlotMap(const SplitEntry& layout)
{
    SlotMap slotMap{};
    const int positions = qBound(0, layout.row * layout.col, kMaxVideoWnd);
    const int count = qMin(int(layout.count), kMaxVideoWnd);
    // Once the enabled positions are used up, every further window stays at position 0 (rather
    // than starting the search again after it).
    int next = 1;
    for (int k = 1; k < count; ++k) {
        // Steps over disabled positions. With four positions, position 1 disabled and count 3,
        // window 1 gets position 2 and window 2 gets position 3.
        while (next < positions && !layout.wnd[next].enable)
            ++next;
        if (next >= positions)
            break;
        slotMap[k] = next++;
    }
    return slotMap;
}

QRect GetGridRect(const QRect& area, const SplitEntry& layout, const SlotMap& slotMap, int k,
                  int count)
{
    if (count < 1 || k >= count)
        return QRect(0, 0, 0, 0);
    const int col = qMin(int(layout.col), kMaxVideoWnd);
    const int row = qMin(int(layout.row), kMaxVideoWnd);
    if (col < 1 || row < 1 || k < 0 || k >= kMaxVideoWnd)
        return area;
    if (area.width() < 2 * col || area.height() < 2 * row)
        return area;
    // Multiplying before dividing spreads the remainder: 100 pixels in 3 columns put the lines at
    // 0, 33, 66 and 99.
    const auto line = [](int length, int lines, int i) {
        return i >= lines ? length - 1 : (length * i) / lines;
    };
    const WndCell& p = layout.wnd[qBound(0, slotMap[k], kMaxVideoWnd - 1)];
    const int w = area.width();
    const int h = area.height();
    const int left = area.left() + line(w, col, qBound(0, int(p.x1), col));
    const int right = area.left() + line(w, col, qBound(0, int(p.x2), col));
    const int top = area.top() + line(h, row, qBound(0, int(p.y1), row));
    const int bottom = area.top() + line(h, row, qBound(0, int(p.y2), row));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SameLayout(const SplitEntry& current, const SplitEntry& next)
{
    if (current.row != next.row || current.col != next.col || current.count != next.count)
        return false;
    // One size serves both layouts, as row and col are equal by now.
    const int positions = qMin(current.row * current.col, kMaxVideoWnd);
    for (int i = 0; i < positions; ++i) {
        const WndCell& a = current.wnd[i];
        const WndCell& b = next.wnd[i];
        if (a.enable != b.enable || a.combine != b.combine || a.x1 != b.x1 || a.y1 != b.y1 ||
            a.x2 != b.x2 || a.y2 != b.y2)
            return false;
    }
    return true;
}

QRect AspectRect(const QSize& cell, int mode, int w, int h)
{
    struct Ratio
    {
        int a;
        int b;
    };
    static const Ratio kRatios[] = {{0, 0}, {0, 0},  {1, 1},  {4, 3},  {3, 4}, {5, 4},
                                    {4, 5}, {16, 9}, {9, 16}, {64, 9}, {9, 64}};
    Ratio ratio{0, 0};
    if (mode == 0 && w >= 1 && h >= 1)
        ratio = Ratio{w, h};
    else if (mode >= 2 && mode <= 10)
        ratio = kRatios[mode];
    const int cw = cell.width();
    const int ch = cell.height();
    int width = cw;
    int height = ch;
    if (ratio.a > 0 && ratio.b > 0) {
        // Tries the full width first and goes over to the full height when that is too tall. For
        // 16:9 in 1600 x 800 the height would be 900, so it becomes 800 with width 1422, centred
        // at x 89. The 64-bit products keep large sides from overflowing.
        height = int(qint64(cw) * ratio.b / ratio.a);
        if (height > ch) {
            height = ch;
            width = int(qint64(ch) * ratio.a / ratio.b);
        }
    }
    return QRect((cw - width) / 2, (ch - height) / 2, width, height);
}

} // namespace GridGeometry
} // namespace Orlenta
