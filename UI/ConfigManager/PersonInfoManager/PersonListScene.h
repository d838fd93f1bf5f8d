#pragma once

#include <QGraphicsScene>

namespace Orlenta {

/// The scene of the person cards.
class PersonListScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;
};

} // namespace Orlenta
