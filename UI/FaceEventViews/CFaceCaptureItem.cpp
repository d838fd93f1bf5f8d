#include "FaceEventViews/CFaceCaptureItem.h"

#include "Common/FaceData_info.h"
#include "FaceEventViews/FaceDetailRequest.h"

#include <UICommonMdl/CommonFun.h>

#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QPair>

namespace {

const QSize kIconSize(28, 28);
const QSize kGlassesSize(37, 18);
const QRect kFaceRect(9, 10, 102, 133);
const QRect kStrangerRect(9, 120, 102, 22);
const QColor kCaptionColour(112, 112, 112);
const QColor kInfoColour(171, 178, 189);
// Text columns of the attributes beside the face (first column, first column past the cell).
const QPair<int, int> kLeftColumn(112, 164);
const QPair<int, int> kRightColumn(165, 224);
const int kTextRight = 223;
const int kTimeLeftmost = 60;
const int kGap = 3;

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
    setAcceptHoverEvents(true);
    // A card changes only when its picture arrives: the list repaints it from the cache.
    setCacheMode(DeviceCoordinateCache);
    m_content = CaptureCardContent::FromRecord(
        record, Orlenta::AttributeSettings::FromSystemConfig(), m_skin);
    m_facePicture = CCardPicture(m_content.facePath, kFaceRect.size());
    m_facePicture.DecodeInBackground([this] { update(kFaceRect); });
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
    if (!m_content.ageShown)
        painter->drawPixmap(QPoint(165, 14), m_defaultFace);
    painter->drawPixmap(QPoint(120, 74),
                        m_content.expressionShown ? m_expressionIcon : m_defaultFace);
    if (m_content.glassesShown)
        painter->drawPixmap(QPoint(165, 78), m_glassesIcon);
    else
        painter->drawPixmap(QPoint(165, 74), m_defaultFace);
    if (m_content.stranger)
        painter->drawPixmap(kStrangerRect.topLeft(), m_strangerBand);

    const QPaintDevice* device = painter->device();
    if (!m_textsPlaced || painter->font() != m_textsFont || device->logicalDpiY() != m_textsDpi)
        placeTexts(painter->font(), device);
    for (size_t i = 0; i < m_texts.size(); ++i) {
        painter->setFont(m_textStyles[i].first);
        painter->setPen(m_textStyles[i].second);
        painter->drawText(m_texts[i].origin, m_texts[i].shown);
    }
    painter->restore();
}

void CFaceCaptureItem::placeTexts(const QFont& baseFont, const QPaintDevice* device)
{
    const QFont small = pointFont(baseFont, 10);
    const QFont age = pointFont(baseFont, 23);
    const QFont stranger = pointFont(baseFont, 12);
    const QFontMetrics smallMetrics(small, device);
    m_texts.clear();
    m_textStyles.clear();
    const auto place = [this](const CardText& line, const QFont& font, const QColor& colour) {
        m_texts.push_back(line);
        m_textStyles.emplace_back(font, colour);
    };
    // Two attribute columns beside the face, each caption under its own icon.
    place(CardText::Fit(m_content.sexText, smallMetrics, 129, kLeftColumn.first, kLeftColumn.second,
                        60),
          small, kCaptionColour);
    if (m_content.ageShown) {
        place(CardText::Fit(m_content.ageText, QFontMetrics(age, device), 167, kRightColumn.first,
                            kRightColumn.second, 40),
              age, Qt::white);
    }
    place(CardText::Fit(CFaceCaptureItem::tr("Age"), smallMetrics, 171, kRightColumn.first,
                        kRightColumn.second, 60),
          small, kCaptionColour);
    place(CardText::Fit(m_content.expressionText, smallMetrics, 124, kLeftColumn.first,
                        kLeftColumn.second, 119),
          small, kCaptionColour);
    place(CardText::Fit(m_content.glassesText, smallMetrics, 165, kRightColumn.first,
                        kRightColumn.second, 119),
          small, kCaptionColour);

    // The time keeps its place unless it is too long to end inside the card; the channel name
    // takes the rest of the row.
    const CardText time =
        CardText::Fit(m_content.timeText, smallMetrics, 85, kTimeLeftmost, kTextRight, 158);
    place(CardText::Fit(m_content.channelName, smallMetrics, 13, kFaceRect.left(),
                        time.origin.x() - kGap, 143 + smallMetrics.ascent()),
          small, kInfoColour);
    place(time, small, kInfoColour);

    if (m_content.stranger) {
        place(CardText::Fit(CFaceCaptureItem::tr("Stranger"), QFontMetrics(stranger, device), 40,
                            32, kStrangerRect.right() - 1, 137),
              stranger, Qt::white);
    }
    m_textsFont = baseFont;
    m_textsDpi = device->logicalDpiY();
    m_textsPlaced = true;
}

void CFaceCaptureItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setToolTip(CardText::ToolTipAt(m_texts, event->pos(), m_content.channelName));
}

void CFaceCaptureItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    update();
}
