/*
 * Judges a drag by its source first and its formats second, so a source that may not drop here is
 * turned away before the data is looked at.
 */
#include "PreviewMainWnd/CellDropRules.h"

#include <QMimeData>

namespace Orlenta {
namespace CellMime {
const char* const kVideoWindow = "VideoWindow-Dragdrop";
const char* const kGroupTree = "GroupTree-DragDrop";
const char* const kRegionTree = "RegionTree-DragDrop";
} // namespace CellMime

CellDrop ClassifyCellDrop(const QMimeData* data, DragSource source, bool dragDropEnabled)
{
    if (!data || !dragDropEnabled || source == DragSource::None || source == DragSource::ThisCell)
        return CellDrop::Refuse;
    // Tested before the tree formats: data that holds a window format together with a tree format
    // counts as a window.
    if (data->hasFormat(QLatin1String(CellMime::kVideoWindow)))
        return source == DragSource::CellOfGrid ? CellDrop::WindowOrder : CellDrop::Refuse;
    if (data->hasFormat(QLatin1String(CellMime::kGroupTree)))
        return CellDrop::GroupTree;
    if (data->hasFormat(QLatin1String(CellMime::kRegionTree)))
        return CellDrop::RegionTree;
    return CellDrop::Refuse;
}

} // namespace Orlenta
