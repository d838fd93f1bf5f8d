#include "Search/CDetectFacePicScene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

namespace Orlenta {

CDetectFacePicScene::CDetectFacePicScene(QObject* parent) : QGraphicsScene(parent) {}

void CDetectFacePicScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (!item)
        return;
    if (item->isSelected()) {
        item->setSelected(false);
        emit signalPicSelect(false);
        return;
    }
    for (QGraphicsItem* other : items()) {
        if (other != item)
            other->setSelected(false);
    }
    item->setSelected(true);
    emit signalPicSelect(true);
}

} // namespace Orlenta
