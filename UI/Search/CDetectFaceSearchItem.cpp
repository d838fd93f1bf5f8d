#include "Search/CDetectFaceSearchItem.h"

#include "Common/CFaceDetectPicManager.h"
#include "Common/PersonGraphicsTextItem.h"
#include "Common/SkinPicture.h"
#include "FaceEventViews/CCaptureDetailDlg.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>

namespace Orlenta {
namespace {

const QColor kTextColour(171, 178, 189);

QPixmap checkPicture(bool checked)
{
    const QPixmap whole(SkinPicture::Default(checked ? QStringLiteral("checkbox_select.png")
                                                     : QStringLiteral("checkbox_unselect.png")));
    return whole.copy(0, 0, 12, 12);
}

QPixmap icon(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    return picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(25, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PersonGraphicsTextItem* textItem(const QString& text, QGraphicsItem* parent, int width,
                                 const QPointF& at)
{
    auto* item = new PersonGraphicsTextItem(text, parent, width);
    QFont font = item->font();
    font.setPointSize(9);
    item->setFont(font);
    item->setDefaultTextColor(kTextColour);
    item->setPos(at);
    return item;
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

CDetectFaceSearchItem::CDetectFaceSearchItem(ResourceManagerList* resources,
                                             const FaceData_info* record, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_resources(resources), m_pictures(new CFaceDetectPicManager(this))
{
    if (record)
        m_record = *record;
    m_checkBox = new QGraphicsPixmapItem(checkPicture(false), this);
    m_checkBox->setPos(15, 15);
    m_channelText =
        textItem(QString::fromStdString(m_record.CHANNELNAME), this, 105, QPointF(175, 106.5));
    m_timeText =
        textItem(QString::fromStdString(m_record.DETECTTIME), this, 150, QPointF(175, 76.5));
    if (m_record.AGE > 0)
        m_ageText = textItem(QString::number(m_record.AGE), this, 105, QPointF(245, 6.5));
    m_similarityText =
        new PersonGraphicsTextItem(QStringLiteral("%1%").arg(m_record.SEARCH_CODE), this, 50);
    m_similarityText->setVisible(false);
    m_pictures->LoadAttributePixmaps();
    m_pictures->SetFeatureCodes(QString::fromStdString(m_record.FACE_EXPRESS));
    setData(1, QString::fromStdString(m_record.EVENTID));
    setData(2, QVariant::fromValue(m_record));
    setFlag(QGraphicsItem::ItemIsSelectable);
}

CDetectFaceSearchItem::~CDetectFaceSearchItem() = default;

void CDetectFaceSearchItem::DeleteWhenDialogCloses()
{
    if (m_dialogRunning)
        m_deleteAfterDialog = true;
    else
        deleteLater();
}

void CDetectFaceSearchItem::ShowChecked(bool checked)
{
    // Paint calls this at every pass: a new picture would repaint the card, so it is only
    // swapped when the tick changes.
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_checkBox->setPixmap(checkPicture(checked));
}

QVariant CDetectFaceSearchItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged && m_checkBox)
        ShowChecked(value.toBool());
    return QGraphicsWidget::itemChange(change, value);
}

void CDetectFaceSearchItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept(); // swallowed, so that the release comes here
}

void CDetectFaceSearchItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene* owner = scene();
    if (!owner || owner->views().isEmpty() ||
        !owner->itemAt(event->scenePos(), owner->views().first()->transform()))
        return;
    const bool select = !isSelected();
    setSelected(select);
    ShowChecked(select);
    emit sgnItemSelected(m_checked);
}

void CDetectFaceSearchItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_record.DETECT_PICPATH.empty())
        return;
    // The dialog reads its own copy of the record; a relayout while it runs only takes the card
    // out of the scene, and the card goes once the dialog has closed.
    FaceData_info record = m_record;
    QPointer<CDetectFaceSearchItem> self(this);
    m_dialogRunning = true;
    auto* dialog = new CCaptureDetailDlg(m_resources, record.EVENTID, &record, event->widget());
    dialog->exec();
    delete dialog;
    if (!self)
        return;
    m_dialogRunning = false;
    if (m_deleteAfterDialog)
        deleteLater();
}

void CDetectFaceSearchItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                  QWidget* widget)
{
    QGraphicsWidget::paint(painter, option, widget);
    painter->save();
    painter->fillRect(boundingRect(), QColor(63, 67, 72));

    const QPixmap face(QString::fromStdString(m_record.DETECT_PICPATH));
    if (!face.isNull())
        painter->drawPixmap(QRect(10, 10, 114, 142),
                            face.scaled(114, 142, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (m_record.STRANGER) {
        painter->drawPixmap(QRect(10, 130, 114, 22),
                            QPixmap(SkinPicture::Default(QStringLiteral("stranger.png"))));
        QFont big = painter->font();
        big.setPointSize(12);
        painter->setFont(big);
        painter->setPen(Qt::white);
        painter->drawText(QPointF(40, 144), translated("CFaceCaptureItem", "Stranger"));
    }

    ShowChecked(isSelected());
    m_checkBox->setPos(15, 15);
    m_checkBox->show();

    QFont small = painter->font();
    small.setPointSize(9);
    painter->setFont(small);
    painter->setPen(kTextColour);
    const QPixmap defaultFace =
        icon(QPixmap(SkinPicture::Default(QStringLiteral("defaultFace.png"))));
    painter->drawText(QRect(110, 10, 65, 25), Qt::AlignRight,
                      translated("CCandidateDetailDlg", "Gender:"));
    painter->drawPixmap(QRect(180, 10, 25, 25), icon(m_pictures->GetSexPixmap(m_record.SEX)));
    painter->drawText(QRect(180, 10, 65, 25), Qt::AlignRight, translated("CCaptureSearch", "Age:"));
    if (m_record.AGE < 1)
        painter->drawPixmap(QRect(250, 10, 25, 25), defaultFace);

    painter->drawText(QRect(110, 45, 65, 25), Qt::AlignRight,
                      translated("CCaptureSearch", "Express:"));
    painter->drawPixmap(QRect(180, 45, 25, 25), icon(m_pictures->GetCurrentExpressionPixmap()));
    painter->drawText(QRect(180, 45, 65, 25), Qt::AlignRight,
                      translated("CCaptureSearch", "Glass:"));
    const QPixmap glasses = m_pictures->GetCurrentGlassesPixmap();
    if (!glasses.isNull())
        painter->drawPixmap(QRect(250, 45, 33, 16), glasses);
    else
        painter->drawPixmap(QRect(250, 45, 25, 25), defaultFace);

    painter->drawText(QRect(110, 80, 65, 25), Qt::AlignRight,
                      translated("CCaptureSearch", "Time:"));
    painter->drawText(QRect(110, 110, 65, 25), Qt::AlignRight,
                      translated("CFaceDatabaseConfig", "Channel:"));

    // The text child is only touched where it changes: each change repaints the card.
    const bool similar = m_record.SEARCH_CODE > 0;
    if (similar) {
        painter->drawText(QRect(110, 140, 65, 25), Qt::AlignRight,
                          translated("CCaptureSearch", "Similary:"));
        if (m_similarityText->font() != painter->font())
            m_similarityText->setFont(painter->font());
        if (m_similarityText->defaultTextColor() != painter->pen().color())
            m_similarityText->setDefaultTextColor(painter->pen().color());
        m_similarityText->setPos(175, 136.5);
    }
    m_similarityText->setVisible(similar);
    painter->restore();
}

} // namespace Orlenta
