#include "ConfigManager/PersonInfoManager/PersonGraphicsWidget.h"

#include "Common/PersonGraphicsTextItem.h"
#include "Common/SkinPicture.h"

#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

namespace Orlenta {
namespace {

QPixmap strip(const QString& file, int x)
{
    return CCardPicture::SharedIcon(SkinPicture::Default(file)).copy(x, 0, 18, 18);
}

QPixmap small(const QString& file)
{
    return CCardPicture::SharedIcon(SkinPicture::Default(file), QSize(12, 12));
}

const QColor kTextColor(171, 178, 189);
// The labels and values share the card's right half: labels end at the value column, values run
// to the card's edge, so that a label such as "Certificate Type:" is never cut.
constexpr int kPointSize = 8;
constexpr int kLabelLeft = 127;
constexpr int kLabelWidth = 77;
constexpr int kValueWidth = 68;

} // namespace

PersonGraphicsWidget::PersonGraphicsWidget(const Person_info& person, QGraphicsItem* parent,
                                           const QString& countryName)
    : QGraphicsWidget(parent), m_countryName(countryName)
{
    m_delete[0] = strip(QStringLiteral("ListDelete.png"), 0);
    m_delete[1] = strip(QStringLiteral("ListDelete.png"), 18);
    m_modify[0] = strip(QStringLiteral("Edit.png"), 0);
    m_modify[1] = strip(QStringLiteral("Edit.png"), 18);
    m_checkOn = small(QStringLiteral("checkbox_select.png"));
    m_checkOff = small(QStringLiteral("checkbox_unselect.png"));
    m_drawed = small(QStringLiteral("drawed.png"));
    m_drawing = small(QStringLiteral("drawing.png"));

    m_deleteItem = new QGraphicsPixmapItem(m_delete[0], this);
    m_deleteItem->setToolTip(tr("Delete"));
    m_deleteItem->setPos(DeleteIconRect().topLeft());
    m_modifyItem = new QGraphicsPixmapItem(m_modify[0], this);
    m_modifyItem->setToolTip(tr("Modify"));
    m_modifyItem->setPos(ModifyIconRect().topLeft());
    m_checkItem = new QGraphicsPixmapItem(m_checkOff, this);
    m_checkItem->setPos(10, 173);
    m_markItem = new QGraphicsPixmapItem(this);
    m_markItem->setPos(5, 5);

    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    resize(kWidth, kHeight);
    connect(this, &PersonGraphicsWidget::SignalItemSelected, this,
            &PersonGraphicsWidget::OnItemSelected);
    SetPerson(person);
}

QString PersonGraphicsWidget::PlaceLabel() const
{
    return m_person.nation.compare(QLatin1String("CN"), Qt::CaseInsensitive) != 0 &&
                   !m_person.nation.isEmpty()
               ? tr("Country:")
               : tr("City :");
}

QString PersonGraphicsWidget::PlaceText() const
{
    return m_person.nation.compare(QLatin1String("CN"), Qt::CaseInsensitive) != 0 &&
                   !m_person.nation.isEmpty()
               ? m_countryName
               : m_person.city;
}

PersonGraphicsTextItem* PersonGraphicsWidget::addText(const QString& text, int maxWidth, qreal x,
                                                      qreal y)
{
    auto* item = new PersonGraphicsTextItem(text, this, maxWidth);
    QFont font = item->font();
    font.setPointSize(kPointSize);
    item->setFont(font);
    item->setDefaultTextColor(kTextColor);
    item->setPos(x, y);
    m_texts << item;
    return item;
}

void PersonGraphicsWidget::SetPerson(const Person_info& person)
{
    m_person = person;
    m_photo = CCardPicture(person.photoPath, QSize(114, 142));
    setChecked(person.selected != 0);
    m_genderText = person.gender == 2 ? tr("Female") : person.gender == 1 ? tr("male") : QString();
    m_validModel = person.modelStatus == 2;
    switch (person.modelStatus) {
    case 2:
    case 3:
        m_modelMark = 1;
        break;
    case 0:
    case 1:
    case 4:
        m_modelMark = 2;
        break;
    default:
        break;
    }
    m_markItem->setPixmap(m_modelMark == 1 ? m_drawed : m_modelMark == 2 ? m_drawing : QPixmap());
    m_markItem->setVisible(m_modelMark != -1);

    qDeleteAll(m_texts);
    m_texts.clear();
    const QString type = person.certificateType == 1   ? tr("Identity Card")
                         : person.certificateType == 2 ? tr("Passport")
                                                       : QString();
    addText(person.name, kValueWidth, 207, 8.5);
    addText(person.birthday, kValueWidth, 207, 58.5);
    addText(type, kValueWidth, 207, 83.5);
    addText(person.certificateNo, kValueWidth, 207, 108.5);
    addText(PlaceText(), kValueWidth, 207, 133.5);
    addText(person.deviceName, 90, 25, 165);
    addText(person.groupName, 60, 145, 165);
    update();
}

void PersonGraphicsWidget::setChecked(bool selected)
{
    setSelected(selected);
    m_person.selected = selected ? 1 : 0;
    m_checkItem->setPixmap(selected ? m_checkOn : m_checkOff);
}

void PersonGraphicsWidget::OnItemSelected(bool selected)
{
    setChecked(selected);
}

void PersonGraphicsWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(0, 0, kWidth, kHeight), QColor(63, 67, 72));
    const QPixmap& photo = m_photo.Pixmap();
    if (!photo.isNull())
        painter->drawPixmap(10, 10, photo);
    if (m_modelMark != -1) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(0, 40);
        triangle.lineTo(40, 0);
        triangle.closeSubpath();
        painter->fillPath(triangle, QColor(51, 56, 59, 140));
        painter->restore();
    }
    painter->setPen(QColor(35, 38, 41));
    painter->drawLine(0, 160, kWidth, 160);

    QFont font = painter->font();
    font.setPointSize(kPointSize);
    painter->setFont(font);
    painter->setPen(kTextColor);
    const QStringList labels{tr("PersonName:"),       tr("Gender :"), tr("Birthday :"),
                             tr("Certificate Type:"), tr("CardID:"),  PlaceLabel()};
    for (int i = 0; i < labels.size(); ++i) {
        // A label longer than its box (a translation, a long word) is drawn smaller, not cut.
        QFont labelFont = font;
        while (QFontMetrics(labelFont).horizontalAdvance(labels[i]) > kLabelWidth &&
               labelFont.pointSizeF() > 5)
            labelFont.setPointSizeF(labelFont.pointSizeF() - 0.5);
        painter->setFont(labelFont);
        painter->drawText(QRectF(kLabelLeft, 10 + 25 * i, kLabelWidth, 25),
                          Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }
    painter->setFont(font);
    painter->drawText(QRectF(211, 35, kValueWidth, 25), Qt::AlignLeft | Qt::AlignVCenter,
                      m_genderText);
}

void PersonGraphicsWidget::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF pos = event->pos();
    m_deleteItem->setPixmap(m_delete[DeleteIconRect().contains(pos) ? 1 : 0]);
    m_modifyItem->setPixmap(m_modify[ModifyIconRect().contains(pos) ? 1 : 0]);
    QGraphicsWidget::hoverMoveEvent(event);
}

void PersonGraphicsWidget::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_deleteItem->setPixmap(m_delete[0]);
    m_modifyItem->setPixmap(m_modify[0]);
    QGraphicsWidget::hoverLeaveEvent(event);
}

void PersonGraphicsWidget::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void PersonGraphicsWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = event->pos();
    if (DeleteIconRect().contains(pos)) {
        m_deleteItem->setPixmap(m_delete[0]);
        emit SgnDeleteItem(m_person, 0);
    } else if (ModifyIconRect().contains(pos)) {
        m_modifyItem->setPixmap(m_modify[0]);
        emit SgnModifyItem(m_person);
    } else {
        setChecked(m_person.selected == 0);
    }
    emit SgnSetSelectedChanged(m_person);
}

} // namespace Orlenta
