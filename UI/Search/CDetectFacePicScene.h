#pragma once

#include <QGraphicsScene>

namespace Orlenta {

/// The scene of the crop strip: a click selects exactly one crop or deselects the selected one.
class CDetectFacePicScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CDetectFacePicScene(QObject* parent = nullptr);

signals:
    /// true when a crop became selected, false when the selected one was deselected.
    void signalPicSelect(bool selected);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

} // namespace Orlenta
