#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QString>

namespace Orlenta {

/// One 55 x 60 face crop of the crop strip; it reads its picture file at every paint.
class CDetectFacePicItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit CDetectFacePicItem(const QString& path);

    QString GetPicPath() const { return m_path; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_path;
};

} // namespace Orlenta
