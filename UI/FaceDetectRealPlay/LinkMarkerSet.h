#pragma once

#include <Pelm/OverlayRecords.h>

#include <vector>

namespace Orlenta {

/// The three link markers of one camera, drawn by the overlay with the port's link pictures.
/// Order 0 is on top; a lower order wins a pick. Pure functions.
class LinkMarkerSet
{
public:
    using Markers = std::vector<Pelm::LinkMarker>;

    static constexpr int kCount = 3;
    /// How far from a marker (exclusive) a pick reaches on each axis.
    static constexpr int kPickReach = 15;

    /// Places marker index (0..2) at (x, y). An empty set first gets its three markers, the others
    /// invisible along the diagonal. With activate the marker comes on top and becomes the only
    /// active one; without it, it only moves and shows, inactive.
    static void Place(Markers* markers, int index, int x, int y, bool activate);
    /// The visible marker under (x, y) with the lowest order (then the lowest index), brought on
    /// top and activated; -1 when none is hit.
    static int Pick(Markers* markers, int x, int y);
    /// Marker i becomes active exactly when selection is i + 1.
    static void Select(Markers* markers, int selection);

private:
    static void bringToTop(Markers* markers, int index);
};

} // namespace Orlenta
