#pragma once

#include <QMap>
#include <QRect>
#include <QVector>

namespace Orlenta {

/// The panes of the in-cell layouts 0 .. 14 (15: none) over a render surface.
namespace SubPictureLayout {

constexpr int kNoLayout = 15;

/// The main-area ratio of each layout mode.
QMap<int, float> DefaultRatios();

/// The panes of mode over surface, with the mode's main-area ratio; empty for a mode outside
/// 0 .. 14. Widths and heights are taken as right - left and bottom - top.
QVector<QRect> Panes(int mode, float ratio, const QRect& surface);

/// The pane holding point, -1 outside every pane.
int HitPane(int mode, float ratio, const QRect& surface, const QPoint& point);

} // namespace SubPictureLayout
} // namespace Orlenta
