#pragma once

#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsWidget>

class QGraphicsPixmapItem;

namespace Orlenta {

class CFaceDetectPicManager;
class PersonGraphicsTextItem;

/// The 335 x 165 card of one capture-search result: face picture, stranger band, sex, age,
/// expression and glasses icons, time, channel and similarity. A click ticks or unticks it; a
/// double click opens the capture-detail dialog of the event.
class CDetectFaceSearchItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    CDetectFaceSearchItem(ResourceManagerList* resources, const FaceData_info* record,
                          QGraphicsItem* parent = nullptr);
    ~CDetectFaceSearchItem() override;

    bool IsChecked() const { return m_checked; }
    const FaceData_info* GetFaceData() const { return &m_record; }
    /// Whether its detail dialog is open.
    bool IsDialogRunning() const { return m_dialogRunning; }
    /// The grid drops a card whose dialog is open: it goes once the dialog has closed.
    void DeleteWhenDialogCloses();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void sgnItemSelected(bool bSelected);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    /// The tick follows the selection at once, also when the page selects every card.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void ShowChecked(bool checked);

    bool m_checked = false;
    QGraphicsPixmapItem* m_checkBox = nullptr;
    FaceData_info m_record;
    PersonGraphicsTextItem* m_channelText = nullptr;
    PersonGraphicsTextItem* m_timeText = nullptr;
    PersonGraphicsTextItem* m_ageText = nullptr;
    PersonGraphicsTextItem* m_similarityText = nullptr;
    ResourceManagerList* m_resources = nullptr;
    CFaceDetectPicManager* m_pictures = nullptr;
    bool m_dialogRunning = false;
    bool m_deleteAfterDialog = false;
};

} // namespace Orlenta
