#pragma once

class QMimeData;

namespace Orlenta {

/// The drag-and-drop formats a grid cell understands.
namespace CellMime {
extern const char* const kVideoWindow; // "VideoWindow-Dragdrop"
extern const char* const kGroupTree;   // "GroupTree-DragDrop"
extern const char* const kRegionTree;  // "RegionTree-DragDrop"
} // namespace CellMime

/// Who started a drag that reaches a cell.
enum class DragSource
{
    None,        ///< another application
    ThisCell,    ///< the cell itself
    CellOfGrid,  ///< another cell of the same grid
    OtherWidget, ///< any other widget of this process
};

/// What a cell does with a drag or a drop.
enum class CellDrop
{
    Refuse,
    WindowOrder, ///< a window of this grid moved onto this one
    GroupTree,
    RegionTree,
};

/// Decides drag-enter and drop alike: window data is taken only from another cell of the same
/// grid (its payload is never read), tree data from any widget of this process; nothing is taken
/// from another application, from the cell itself or while drag and drop is off.
CellDrop ClassifyCellDrop(const QMimeData* data, DragSource source, bool dragDropEnabled);

} // namespace Orlenta
