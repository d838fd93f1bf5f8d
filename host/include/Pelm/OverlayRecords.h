#pragma once

#include <QPoint>
#include <QVector>

#include <cstddef>
#include <cstdint>

namespace Pelm {

/// One shape of the overlay's region list, in cell pixels.
struct OverlayShape
{
    int32_t color = 0; ///< 0xRRGGBB
    int32_t style = 0; ///< 1 separator line, 2 outline or frame, 3 highlighted outline
    int32_t tag = 0;
    int32_t reserved = 0;
    QVector<QPoint> points;
};

/// One link marker drawn with the port's link pictures.
struct LinkMarker
{
    int32_t x;
    int32_t y;
    int32_t index; ///< 0, 1, 2
    uint8_t active;
    uint8_t reserved0[3];
    int32_t order; ///< 0 = on top; lower wins
    uint8_t visible;
    uint8_t reserved1[3];
};

static_assert(offsetof(LinkMarker, index) == 8, "LinkMarker layout");
static_assert(offsetof(LinkMarker, active) == 12, "LinkMarker layout");
static_assert(offsetof(LinkMarker, order) == 16, "LinkMarker layout");
static_assert(offsetof(LinkMarker, visible) == 20, "LinkMarker layout");
static_assert(sizeof(LinkMarker) == 24, "LinkMarker layout");

} // namespace Pelm
