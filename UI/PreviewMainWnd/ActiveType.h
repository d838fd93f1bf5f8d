#pragma once

#include <QMetaType>

namespace Orlenta {

/// What a grid cell reports to the grid manager (with the userData the cell sends along).
enum _ActiveType
{
    ActivePress = 0,          ///< int 0
    ActiveClick = 1,          ///< QPoint in render-surface coordinates
    ActiveDBClick = 2,        ///< QPoint
    ActiveRClick = 3,         ///< QPoint
    ActiveEnter = 4,          ///< int 0
    ActiveLeave = 5,          ///< int 0
    ActiveWndDrop = 6,        ///< never sent: window drops from other widgets are refused
    ActiveGroupTreeDrop = 7,  ///< QByteArray, the device tree's payload
    ActiveRegionTreeDrop = 8, ///< QByteArray
    ActiveChangeWndOrder = 9, ///< QPoint(source index, target index)
    ActiveWheel = 10,         ///< int steps
    ActiveRangeSelect = 11,   ///< QRect
    ActiveRangeSelect2 = 12,  ///< QRect
    ActiveRangeMove = 13,     ///< QRect
    ActiveMousePress = 14,    ///< QPoint
    ActiveMouseRelease = 15,  ///< int 0
    ActiveMouseJustMove = 16, ///< QRect
};

constexpr int kActiveTypeCount = 17;

} // namespace Orlenta

Q_DECLARE_METATYPE(Orlenta::_ActiveType)
