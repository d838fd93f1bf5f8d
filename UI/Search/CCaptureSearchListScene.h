#pragma once

#include <QGraphicsScene>

namespace Orlenta {

/// The scene of the capture result grid.
class CCaptureSearchListScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CCaptureSearchListScene(QObject* parent = nullptr);
};

} // namespace Orlenta
