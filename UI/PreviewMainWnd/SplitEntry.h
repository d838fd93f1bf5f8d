#pragma once

#include <array>
#include <cstdint>

namespace Orlenta {

/// Windows of the video grid, window positions of a layout.
constexpr int kMaxVideoWnd = 64;
/// Layouts of one group of WndSplit.xml.
constexpr int kSplitsPerGroup = 12;

/// One window position of a split layout: the span of grid lines the window covers.
struct WndCell
{
    bool enable = true;
    int32_t combine = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 1;
    int32_t y2 = 1;
};

/// One split layout of the video grid: a grid of row x col cells, the number of windows shown and
/// the window positions in file order.
struct SplitEntry
{
    int32_t row = 0;
    int32_t col = 0;
    int32_t count = 0;
    std::array<WndCell, kMaxVideoWnd> wnd{};
};

/// One group element of WndSplit.xml.
struct SplitGroup
{
    int32_t count = 0;
    std::array<SplitEntry, kSplitsPerGroup> split{};
};

/// A layout with every field zero (what the loader starts from).
SplitEntry ZeroSplitEntry();

} // namespace Orlenta
