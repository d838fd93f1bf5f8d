/*
 * Measures a column title with the header's own style, so the result follows the font and style in
 * use.
 */
#include "HeaderSections.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace TestSupport {

int HeaderSectionNeed(QHeaderView* header, int column)
{
    QStyleOptionHeader option;
    // Takes over the header's font metrics, by which the style sizes the text.
    option.initFrom(header);
    option.section = column;
    option.text = header->model()->headerData(column, Qt::Horizontal).toString();
    int width = header->style()
                    ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
                    .width();
    if (column == 0) {
        // An indicator 16 pixels wide adds 20, four of them as a gap.
        QStyleOptionButton box;
        width +=
            header->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, header).width() + 4;
    }
    return width;
}

} // namespace TestSupport
