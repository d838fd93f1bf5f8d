#pragma once

#include <QMap>
#include <QMetaType>
#include <QPixmap>

namespace ZtGUI {

/// The pictures of one button of a table cell, by state: 0 normal, 1 hover, 2 pressed,
/// 3 disabled. A state without a picture is drawn with the normal one. Stored in an item under one
/// of the pixmap roles of struTreeViewData.
class ItemPixmapValue : public QMap<int, QPixmap>
{
public:
    enum State
    {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Disabled = 3,
    };

    /// The picture for a state, or the normal one when that state has none.
    QPixmap ForState(int state) const { return contains(state) ? value(state) : value(Normal); }
};

/// The extra item roles that the kit's views understand.
struct struTreeViewData
{
    enum ZtItemDataRole
    {
        /// Horizontal header data of column 0: true draws a check box in the header, whose state
        /// is the header's Qt::CheckStateRole and checks or unchecks every row.
        HeaderCheckBoxRole = 367,
        /// The alignment (Qt::Alignment) of a cell's buttons; they are centred without it.
        PixmapAlignmentRole = 426,
        /// Up to five buttons of a cell, drawn left to right, each an ItemPixmapValue.
        PixmapRole1 = 436,
        PixmapRole2 = 437,
        PixmapRole3 = 438,
        PixmapRole4 = 439,
        PixmapRole5 = 440,
        /// The tool tip of the button of the pixmap role 30 below it.
        PixmapToolTipRole1 = 466,
        PixmapToolTipRole2 = 467,
        PixmapToolTipRole3 = 468,
        PixmapToolTipRole4 = 469,
        PixmapToolTipRole5 = 470,
    };
    static constexpr int kToolTipOffset = PixmapToolTipRole1 - PixmapRole1;
};

} // namespace ZtGUI

Q_DECLARE_METATYPE(ZtGUI::ItemPixmapValue)
Q_DECLARE_METATYPE(ZtGUI::struTreeViewData::ZtItemDataRole)
