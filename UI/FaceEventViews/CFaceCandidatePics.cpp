#include "FaceEventViews/CFaceCandidatePics.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

CFaceCandidatePics::CFaceCandidatePics(const QString& picturePath, int similarity)
    : m_picture(picturePath, QSize(92, 113)), m_similarity(similarity),
      m_similarityText(QString::number(similarity) + QLatin1Char('%'))
{
    setFlag(ItemIsSelectable);
}

QRectF CFaceCandidatePics::boundingRect() const
{
    return QRectF(0, 0, 92, 113);
}

QPainterPath CFaceCandidatePics::shape() const
{
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 5, 5);
    return path;
}

void CFaceCandidatePics::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->drawPixmap(QPoint(0, 0), m_picture.Pixmap());
    if (m_similarity > 0) {
        painter->fillRect(QRect(0, 93, 92, 22), QColor(255, 25, 25, 80));
        painter->drawText(QPoint(40, 105), m_similarityText);
    }
    if (isSelected()) {
        painter->setPen(QColor(0, 176, 255));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(0, 0, 92, 111));
    }
    painter->restore();
}

void CFaceCandidatePics::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    // One thumbnail of the strip is chosen at a time.
    if (QGraphicsScene* strip = scene())
        strip->clearSelection();
    setSelected(true);
    emit sgnItemPos(m_picture.Path());
}

void CFaceCandidatePics::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}
