#include "PreviewMainWnd/SplitEntry.h"

namespace Orlenta {

SplitEntry ZeroSplitEntry()
{
    SplitEntry entry;
    for (WndCell& cell : entry.wnd)
        cell = WndCell{false, 0, 0, 0, 0, 0};
    return entry;
}

} // namespace Orlenta
