#pragma once

#include "FaceEventViews/FaceDetailRequest.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>

/// The face cards in a picture list's scene (the list's column and groups are items too).
inline int CardsIn(const QGraphicsScene* scene)
{
    if (!scene)
        return -1;
    const QList<QGraphicsItem*> items = scene->items();
    return int(std::count_if(items.begin(), items.end(), [](const QGraphicsItem* item) {
        return item->data(Orlenta::FaceCardKindRole).isValid();
    }));
}
