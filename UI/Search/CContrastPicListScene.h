#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QTimer>

namespace Orlenta {

class CFaceRecogPicItem;

/// The scene of the recognition result grid. A press on a card toggles its selection 200 ms
/// later, unless a double click follows, which opens the match's candidate-detail dialog. The
/// card pressed is held weakly: a card that a new layout removed in the meantime is not touched.
class CContrastPicListScene : public QGraphicsScene
{
    Q_OBJECT
public:
    CContrastPicListScene(ResourceManagerList* resources, QObject* parent = nullptr);

    /// The card an item belongs to (the item itself or one of the card's texts), or null.
    static CFaceRecogPicItem* CardOf(QGraphicsItem* item);

    static constexpr int kClickDelayMs = 200;

public slots:
    void OnTimerOut();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QTimer m_clickTimer;
    QPointer<CFaceRecogPicItem> m_pressed;
    ResourceManagerList* m_resources = nullptr;
};

} // namespace Orlenta
