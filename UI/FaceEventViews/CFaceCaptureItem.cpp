#include "FaceEventViews/CFaceCaptureItem.h"

#include "Common/FaceData_info.h"
#include "FaceEventViews/FaceDetailRequest.h"

#include <UICommonMdl/CommonFun.h>

#include <QFontMetrics>
#include <QPainter>

namespace {

const QSize kIconSize(28, 28);
const QSize kGlassesSize(37, 18);
const QRect kFaceRect(9, 10, 102, 133);
const QRect kStrangerRect(9, 120, 102, 22);
const QColor kCaptionColour(112, 112, 112);
const QColor kInfoColour(171, 178, 189);

QFont pointFont(const QFont& base, int points)
{
    QFont font(base);
    font.setPointSize(points);
    return font;
}

} // namespace

CFaceCaptureItem::CFaceCaptureItem(const QString&, const FaceData_info& record, double, double)
    : m_skin(UICommonMdl::CommonFun::GetCurrnetSkin())
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    m_content = CaptureCardContent::FromRecord(
        record, Orlenta::AttributeSettings::FromSystemConfig(), m_skin);
    m_facePicture = CCardPicture(m_content.facePath, kFaceRect.size());
    m_sexIcon = CCardPicture::SharedIcon(m_content.sexIconPath, kIconSize);
    m_expressionIcon = CCardPicture::SharedIcon(m_content.expressionIconPath, kIconSize);
    m_glassesIcon = CCardPicture::SharedIcon(m_content.glassesIconPath, kGlassesSize);
    m_defaultFace = CCardPicture::SharedIcon(CaptureCardContent::DefaultFacePath(), kIconSize);
    if (m_content.stranger) {
        m_strangerBand = CCardPicture::SharedIcon(
            CaptureCardContent::SkinPicture(m_skin, QStringLiteral("stranger")),
            kStrangerRect.size());
    }
    setToolTip(m_content.channelName);
    setData(Orlenta::FaceCardEventIdRole, m_content.eventId);
    setData(Orlenta::FaceCardKindRole, int(Orlenta::FaceCaptureCard));
    setData(Orlenta::FaceCardRecordRole, QVariant::fromValue(record));
}

QRectF CFaceCaptureItem::boundingRect() const
{
    return QRectF(0, 0, 225, 165);
}

void CFaceCaptureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->fillRect(boundingRect(), QColor(35, 38, 41));
    painter->drawPixmap(kFaceRect.topLeft(), m_facePicture.Pixmap());

    painter->drawPixmap(QPoint(120, 14), m_sexIcon);
    const QFont baseFont = painter->font();
    const QFont small = pointFont(baseFont, 10);
    painter->setPen(kCaptionColour);
    painter->setFont(small);
    painter->drawText(QPoint(129, 60), m_content.sexText);

    if (m_content.ageShown) {
        painter->setPen(Qt::white);
        painter->setFont(pointFont(baseFont, 23));
        painter->drawText(QPoint(167, 40), m_content.ageText);
    } else {
        painter->drawPixmap(QPoint(165, 14), m_defaultFace);
    }
    painter->setPen(kCaptionColour);
    painter->setFont(small);
    painter->drawText(QPoint(171, 60), CFaceCaptureItem::tr("Age"));

    painter->drawPixmap(QPoint(120, 74),
                        m_content.expressionShown ? m_expressionIcon : m_defaultFace);
    painter->drawText(QPoint(124, 119), m_content.expressionText);
    painter->drawText(QPoint(165, 119), m_content.glassesText);
    if (m_content.glassesShown)
        painter->drawPixmap(QPoint(165, 78), m_glassesIcon);
    else
        painter->drawPixmap(QPoint(165, 74), m_defaultFace);

    painter->setPen(kInfoColour);
    const QString channel = painter->fontMetrics().elidedText(m_content.channelName, Qt::ElideRight,
                                                              90, Qt::TextSingleLine);
    painter->drawText(QRect(13, 143, 70, 179), Qt::AlignLeft, channel);
    painter->drawText(QPoint(85, 158), m_content.timeText);

    if (m_content.stranger) {
        painter->drawPixmap(kStrangerRect.topLeft(), m_strangerBand);
        painter->setPen(Qt::white);
        painter->setFont(pointFont(baseFont, 12));
        painter->drawText(QPoint(40, 137), CFaceCaptureItem::tr("Stranger"));
    }
    painter->restore();
}

void CFaceCaptureItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    update();
}
