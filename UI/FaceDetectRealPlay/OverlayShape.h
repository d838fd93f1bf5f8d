#pragma once

#include <Pelm/OverlayRecords.h>

namespace Orlenta {

/// One shape of the overlay service's region list (colour, style, tag, points in cell pixels).
using OverlayShape = Pelm::OverlayShape;

inline OverlayShape MakeOverlayShape(int color, int style, int tag, const QVector<QPoint>& points)
{
    OverlayShape s;
    s.color = color;
    s.style = style;
    s.tag = tag;
    s.points = points;
    return s;
}

} // namespace Orlenta
