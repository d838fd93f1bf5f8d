#pragma once

#include "Common/CCardPicture.h"
#include "FaceEventViews/CardText.h"
#include "Common/RecogInfo_e.h"

#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>

#include <vector>

namespace Orlenta {

class PersonGraphicsTextItem;

/// The 220 x 165 card of one recognition match: the event's face beside the candidate's library
/// picture, similarity bar, name, time, library name and an optional check box that is ticked
/// while the card is selected. Item data: event id and kind 1 (FaceDetailRequest.h).
class CFaceRecogPicItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    /// The two numbers take no part.
    explicit CFaceRecogPicItem(RecogInfo_e info, double = 0, double = 0);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetCheckBoxVisible(bool visible);
    RecogInfo_e GetRecogInfo() const { return m_info; }

    /// Width of the red part of the similarity bar: 2.025 pixels a percent, kept inside the
    /// grey band (207 pixels) for values a device may report above 100.
    static qreal SimilarityBarWidth(int similarity);
    /// The time as the first paint placed it inside its cell; where it is cut, the card's tool
    /// tip over it is the full time (elsewhere the candidate's name).
    const std::vector<CardText>& Texts() const { return m_texts; }

signals:
    void sgnItemCheckStateChanged(bool bSelected);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void placeTime();

    CCardPicture m_facePicture;
    CCardPicture m_candidatePicture;
    QString m_groupName;
    PersonGraphicsTextItem* m_groupNameItem = nullptr;
    int m_groupNameWidth = 0;
    QFont m_timeFont;
    QString m_eventId;
    QString m_candidateName;
    QString m_time;
    QString m_similarityText;
    int m_similarity = 0;
    RecogInfo_e m_info;
    QPixmap m_checkSelected;
    QPixmap m_checkUnselected;
    bool m_checkBoxVisible = false;
    std::vector<CardText> m_texts;
};

} // namespace Orlenta
