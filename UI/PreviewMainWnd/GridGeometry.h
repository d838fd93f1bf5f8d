#pragma once

#include "PreviewMainWnd/SplitEntry.h"

#include <QRect>
#include <QSize>

#include <array>

namespace Orlenta {

/// Layout arithmetic of the video grid, free of widgets.
namespace GridGeometry {

/// Layout position of each window: window 0 at position 0, window k at the next enabled position
/// after window k-1's; windows without an enabled position left (and those from the layout's
/// count on) at position 0.
using SlotMap = std::array<int, kMaxVideoWnd>;
SlotMap BuildSlotMap(const SplitEntry& layout);

/// The rectangle window k (of count windows) covers in area: grid line i of col at
/// (width * i) / col, the last one at width - 1, likewise for rows; right and bottom inclusive, so
/// that neighbours share their boundary line. Empty when k is not below count; the whole area for
/// a layout without rows or columns, a negative k or an area smaller than 2 pixels a line.
QRect GetGridRect(const QRect& area, const SplitEntry& layout, const SlotMap& slotMap, int k,
                  int count);

/// Whether switching from current to next changes anything: row, col, count and the first row x
/// col positions.
bool SameLayout(const SplitEntry& current, const SplitEntry& next);

/// Where the render surface lies inside a cell of the given size for an aspect mode: 0 custom
/// w : h (the whole cell unless both are at least 1), 1 fill, 2 1:1, 3 4:3, 4 3:4, 5 5:4, 6 4:5,
/// 7 16:9, 8 9:16, 9 64:9, 10 9:64, any other value fill. Centred.
QRect AspectRect(const QSize& cell, int mode, int w, int h);

} // namespace GridGeometry
} // namespace Orlenta
