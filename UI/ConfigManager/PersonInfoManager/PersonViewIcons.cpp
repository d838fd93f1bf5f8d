#include "ConfigManager/PersonInfoManager/PersonViewIcons.h"

#include <QPainter>
#include <QPixmap>

namespace Orlenta {

QIcon PersonViewIcon(bool cards)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor colour(171, 178, 189);
    if (cards) {
        for (int x : {2, 10})
            for (int y : {2, 10})
                painter.fillRect(x, y, 6, 6, colour);
    } else {
        for (int y : {3, 8, 13})
            painter.fillRect(2, y, 14, 2, colour);
    }
    return QIcon(pixmap);
}

} // namespace Orlenta
