#include "Search/CContrastPicListScene.h"

#include "FaceEventViews/CFaceRecogPicItem.h"
#include "FaceEventViews/FaceDetailDialogs.h"

#include <QGraphicsSceneMouseEvent>
#include <QTransform>

namespace Orlenta {

CContrastPicListScene::CContrastPicListScene(ResourceManagerList* resources, QObject* parent)
    : QGraphicsScene(parent), m_resources(resources)
{
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CContrastPicListScene::OnTimerOut);
}

CFaceRecogPicItem* CContrastPicListScene::CardOf(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    return dynamic_cast<CFaceRecogPicItem*>(item->topLevelItem());
}

void CContrastPicListScene::OnTimerOut()
{
    m_clickTimer.stop();
    if (CFaceRecogPicItem* card = m_pressed.data())
        card->setSelected(!card->isSelected());
    m_pressed.clear();
}

void CContrastPicListScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CFaceRecogPicItem* card = CardOf(itemAt(event->scenePos(), QTransform()));
    if (!card)
        return;
    m_pressed = card;
    m_clickTimer.start(kClickDelayMs);
}

void CContrastPicListScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed.clear();
    m_clickTimer.stop();
    CFaceRecogPicItem* card = CardOf(itemAt(event->scenePos(), QTransform()));
    if (!card)
        return;
    // Read before the dialog runs: a layout while it runs may remove the card.
    const std::string eventId = card->data(0).toString().toStdString();
    FaceDetailDialogs::OpenCandidateDetail(m_resources, eventId, nullptr);
}

} // namespace Orlenta
