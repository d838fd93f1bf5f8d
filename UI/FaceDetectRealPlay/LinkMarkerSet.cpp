#include "FaceDetectRealPlay/LinkMarkerSet.h"

namespace Orlenta {

void LinkMarkerSet::Place(Markers* markers, int index, int x, int y, bool activate)
{
    if (index < 0 || index >= kCount)
        return;
    if (markers->size() != size_t(kCount)) {
        markers->assign(kCount, Pelm::LinkMarker{});
        for (int i = 0; i < kCount; ++i) {
            Pelm::LinkMarker& marker = (*markers)[size_t(i)];
            marker.x = 30 * (i + 1);
            marker.y = 30 * (i + 1);
            marker.index = i;
            marker.order = i < index ? i + 1 : i;
        }
        Pelm::LinkMarker& placed = (*markers)[size_t(index)];
        placed.x = x;
        placed.y = y;
        placed.visible = 1;
        placed.active = activate ? 1 : 0;
        placed.order = 0;
        return;
    }
    Pelm::LinkMarker& placed = (*markers)[size_t(index)];
    placed.x = x;
    placed.y = y;
    placed.visible = 1;
    if (!activate) {
        placed.active = 0;
        return;
    }
    bringToTop(markers, index);
    for (Pelm::LinkMarker& marker : *markers)
        marker.active = &marker == &placed ? 1 : 0;
}

int LinkMarkerSet::Pick(Markers* markers, int x, int y)
{
    int hit = -1;
    for (int i = 0; i < int(markers->size()); ++i) {
        const Pelm::LinkMarker& marker = (*markers)[size_t(i)];
        const bool near = x - kPickReach < marker.x && marker.x < x + kPickReach &&
                          y - kPickReach < marker.y && marker.y < y + kPickReach;
        if (marker.visible && near && (hit < 0 || marker.order < (*markers)[size_t(hit)].order))
            hit = i;
    }
    if (hit >= 0) {
        bringToTop(markers, hit);
        (*markers)[size_t(hit)].active = 1;
    }
    return hit;
}

void LinkMarkerSet::Select(Markers* markers, int selection)
{
    for (int i = 0; i < int(markers->size()); ++i)
        (*markers)[size_t(i)].active = selection == i + 1 ? 1 : 0;
}

void LinkMarkerSet::bringToTop(Markers* markers, int index)
{
    const int oldOrder = (*markers)[size_t(index)].order;
    for (int i = 0; i < int(markers->size()); ++i) {
        if (i != index && (*markers)[size_t(i)].order < oldOrder)
            ++(*markers)[size_t(i)].order;
    }
    (*markers)[size_t(index)].order = 0;
}

} // namespace Orlenta
