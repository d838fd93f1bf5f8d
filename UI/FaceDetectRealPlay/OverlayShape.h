#pragma once

#include <Pelm/OverlayRecords.h>

namespace Orlenta {

/// One shape of the overlay service's region list (colour, style, tag, points in cell pixels).
using OverlayShape = Pelm::OverlayShape;

} // namespace Orlenta
