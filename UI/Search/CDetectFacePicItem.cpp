#include "Search/CDetectFacePicItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Orlenta {

CDetectFacePicItem::CDetectFacePicItem(const QString& path) : m_path(path)
{
    setFlag(QGraphicsItem::ItemIsSelectable);
}

QRectF CDetectFacePicItem::boundingRect() const
{
    return QRectF(0, 0, 55, 60);
}

QPainterPath CDetectFacePicItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5, Qt::RelativeSize);
    return path;
}

void CDetectFacePicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect = boundingRect();
    const QPixmap picture(m_path);
    if (!picture.isNull())
        painter->drawPixmap(
            rect.toRect(), picture.scaled(55, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (isSelected()) {
        painter->setPen(QPen(QColor(0xff00b0ff), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1));
    }
}

} // namespace Orlenta
