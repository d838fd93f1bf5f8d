#include "FaceEventViews/CFaceRecogPicItem.h"

#include "Common/LocalText.h"
#include "Common/PersonGraphicsTextItem.h"
#include "Common/SafePath.h"
#include "Common/SkinPicture.h"
#include "FaceEventViews/FaceDetailRequest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace Orlenta {
namespace {

const QSize kPictureSize(102, 133);
const QRect kFaceRect(QPoint(9, 10), kPictureSize);
const QRect kCandidateRect(QPoint(111, 10), kPictureSize);
const QRectF kBarRect(9, 120, 207, 22);
const QColor kInfoColour(171, 178, 189);
const int kGroupNameWidth = 70;
const int kGroupNameMinWidth = 30;
// Where the library name's text starts: the item's place and its document margin.
const int kGroupNameTextLeft = 20;
const int kTextRight = 219;
const int kGap = 2;

QString fromLocal(const std::string& text)
{
    return FromLocal8Bit(text.data(), int(text.size()));
}

QPixmap checkBoxPicture(const QString& fileName)
{
    return CCardPicture::SharedIcon(SkinPicture::Default(fileName)).copy(0, 0, 12, 12);
}

} // namespace

CFaceRecogPicItem::CFaceRecogPicItem(RecogInfo_e info, double, double)
    : m_facePicture(PathFromStored(info.DETECT_PICPATH), kPictureSize),
      m_candidatePicture(PathFromStored(info.CANDIDATE_PICPATH), kPictureSize),
      m_groupName(fromLocal(info.CANDIDATE_GROUPNAME)),
      m_eventId(QString::fromStdString(info.EVENTID)),
      m_candidateName(fromLocal(info.CANDIDATE_NAME)),
      m_time(QString::fromStdString(info.CANDIDATE_TIME)),
      m_similarityText(QString::number(info.CANDIDATE_SIMILATY) + QLatin1Char('%')),
      m_similarity(info.CANDIDATE_SIMILATY), m_info(std::move(info)),
      m_checkSelected(checkBoxPicture(QStringLiteral("checkbox_select.png"))),
      m_checkUnselected(checkBoxPicture(QStringLiteral("checkbox_unselect.png")))
{
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
    // A card changes only when a picture arrives or its selection changes: the list repaints it
    // from the cache.
    setCacheMode(DeviceCoordinateCache);
    m_facePicture.DecodeInBackground([this] { update(kFaceRect); });
    m_candidatePicture.DecodeInBackground([this] { update(kCandidateRect); });
    setToolTip(m_candidateName);
    setData(FaceCardEventIdRole, m_eventId);
    setData(FaceCardKindRole, int(FaceRecognitionCard));

    // The library name gives way to the time beside it: the time stays whole where it can. The
    // time is sized in pixels so that it is as wide on every device as measured here, like the
    // library name's text.
    QFont font;
    font.setPointSize(9);
    m_timeFont = font;
    m_timeFont.setPixelSize(QFontInfo(font).pixelSize());
    const int timeLeft = kTextRight - QFontMetrics(m_timeFont).horizontalAdvance(m_time) - kGap;
    m_groupNameWidth = std::clamp(timeLeft - kGroupNameTextLeft, kGroupNameMinWidth,
                                  kGroupNameWidth);
    m_groupNameItem = new PersonGraphicsTextItem(m_groupName, this, m_groupNameWidth);
    m_groupNameItem->setFont(font);
    m_groupNameItem->setDefaultTextColor(kInfoColour);
    m_groupNameItem->setPos(15.8, 142);
    m_groupNameItem->setCacheMode(DeviceCoordinateCache);
}

void CFaceRecogPicItem::placeTime()
{
    // The time keeps its place unless it is too long to end inside the card; it never reaches
    // back into the library name beside it. Both fonts are fixed, so it is placed once.
    const QFontMetrics groupMetrics(m_groupNameItem->font());
    const qreal groupRight =
        m_groupNameItem->x() + m_groupNameItem->document()->documentMargin() +
        groupMetrics.horizontalAdvance(
            PersonGraphicsTextItem::ElideOneLine(m_groupName, groupMetrics, m_groupNameWidth));
    m_texts = {CardText::Fit(m_time, QFontMetrics(m_timeFont), 95,
                             int(std::ceil(groupRight)) + kGap, kTextRight, 161)};
}

QRectF CFaceRecogPicItem::boundingRect() const
{
    return QRectF(0, 0, 220, 165);
}

qreal CFaceRecogPicItem::SimilarityBarWidth(int similarity)
{
    return std::clamp(similarity * 2.025, 0.0, kBarRect.width());
}

void CFaceRecogPicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->fillRect(boundingRect(), QColor(35, 38, 41));
    painter->drawPixmap(kFaceRect.topLeft(), m_facePicture.Pixmap());
    painter->drawPixmap(kCandidateRect.topLeft(), m_candidatePicture.Pixmap());

    painter->fillRect(kBarRect, QColor(20, 20, 20, 90));
    painter->fillRect(QRectF(kBarRect.topLeft(), QSizeF(SimilarityBarWidth(m_similarity), 22)),
                      QColor(255, 20, 20, 90));
    painter->drawText(QPoint(162, 140), m_similarityText);

    const QString name =
        painter->fontMetrics().elidedText(m_candidateName, Qt::ElideRight, 90, Qt::TextSingleLine);
    painter->drawText(QRect(15, 125, 90, 179), Qt::AlignHCenter, name);

    if (m_texts.empty())
        placeTime();
    const CardText& time = m_texts.front();
    painter->setPen(kInfoColour);
    painter->setFont(m_timeFont);
    painter->drawText(time.origin, time.shown);

    if (m_checkBoxVisible)
        painter->drawPixmap(QPoint(15, 15), isSelected() ? m_checkSelected : m_checkUnselected);
    painter->restore();
}

void CFaceRecogPicItem::SetCheckBoxVisible(bool visible)
{
    if (m_checkBoxVisible == visible)
        return;
    m_checkBoxVisible = visible;
    update();
}

QVariant CFaceRecogPicItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
        emit sgnItemCheckStateChanged(value.toBool());
    return QGraphicsItem::itemChange(change, value);
}

void CFaceRecogPicItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setToolTip(CardText::ToolTipAt(m_texts, event->pos(), m_candidateName));
}

void CFaceRecogPicItem::mousePressEvent(QGraphicsSceneMouseEvent*) {}

void CFaceRecogPicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

} // namespace Orlenta
