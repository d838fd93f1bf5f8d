#pragma once

#include "Common/CCardPicture.h"
#include "FaceEventViews/CaptureCardContent.h"
#include "FaceEventViews/CardText.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>

#include <utility>
#include <vector>

struct FaceData_info;

/// The 225 x 165 snapshot card of one face event: face picture, sex, age, expression, glasses,
/// channel, time and the stranger band. It identifies itself to the picture scene through item
/// data (FaceDetailRequest.h): event id, kind 0 and a copy of the record.
class CFaceCaptureItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    /// The card shows the record's own face picture: the path beside it may belong to another
    /// event, and the two numbers take no part.
    CFaceCaptureItem(const QString& facePath, const FaceData_info& record, double = 0, double = 0);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// What the card shows.
    const CaptureCardContent& Content() const { return m_content; }
    /// The texts as the last paint placed them, each inside its own cell; where one is cut, the
    /// card's tool tip over it is the full text (elsewhere the channel name). They are placed
    /// again only when a paint comes with another font or resolution.
    const std::vector<CardText>& Texts() const { return m_texts; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    /// Fits every text into its cell for the painter's font and device.
    void placeTexts(const QFont& baseFont, const QPaintDevice* device);

    CaptureCardContent m_content;
    QString m_skin;
    CCardPicture m_facePicture;
    QPixmap m_sexIcon;
    QPixmap m_expressionIcon;
    QPixmap m_glassesIcon;
    QPixmap m_defaultFace;
    QPixmap m_strangerBand;
    std::vector<CardText> m_texts;
    /// Font and pen of each text, in the order of m_texts.
    std::vector<std::pair<QFont, QColor>> m_textStyles;
    QFont m_textsFont;
    int m_textsDpi = 0;
    bool m_textsPlaced = false;
};
