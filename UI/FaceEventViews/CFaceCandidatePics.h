#pragma once

#include "Common/CCardPicture.h"

#include <QGraphicsPixmapItem>
#include <QObject>

/// The 92 x 113 thumbnail of one candidate picture with its similarity; pressing it selects it
/// alone in its scene and reports its picture.
class CFaceCandidatePics : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    CFaceCandidatePics(const QString& picturePath, int similarity);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void sgnItemPos(const QString& picturePath);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    CCardPicture m_picture;
    int m_similarity = 0;
    QString m_similarityText;
};
