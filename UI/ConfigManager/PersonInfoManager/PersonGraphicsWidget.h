#pragma once

#include "Common/CCardPicture.h"
#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QGraphicsWidget>
#include <QPixmap>

namespace Halvik {
class IHalvikIntelligent;
}

namespace Orlenta {

class PersonGraphicsTextItem;

/// One person's card of 280 x 200: photo, name, gender, birthday, certificate, city or country,
/// device and library, a check mark for the selection, the modelling mark and the delete and
/// modify icons.
class PersonGraphicsWidget : public QGraphicsWidget
{
    Q_OBJECT
    /// -1 no mark, 1 modelled, 2 not modelled; readable through the meta-object by a host.
    Q_PROPERTY(int modelMark READ ModelMark)
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 200;
    enum
    {
        Type = QGraphicsItem::UserType + 1
    };

    /// countryName: the name of the person's nation, shown when its code is not "CN".
    PersonGraphicsWidget(const Person_info& person, QGraphicsItem* parent = nullptr,
                         const QString& countryName = QString());

    void SetPerson(const Person_info& person);
    Person_info GetPerson() const { return m_person; }
    void SetSdkInterface(Halvik::IHalvikIntelligent* intelligent) { m_intelligent = intelligent; }
    int ModelMark() const { return m_modelMark; }
    QString PlaceLabel() const;
    QString PlaceText() const;

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static QRectF DeleteIconRect() { return QRectF(247, 173, 18, 18); }
    static QRectF ModifyIconRect() { return QRectF(219, 173, 18, 18); }

signals:
    void SgnSetSelectedChanged(Person_info person);
    void SgnDeleteItem(Person_info person, int type);
    void SgnModifyItem(Person_info person);
    void SignalItemSelected(bool selected);

public slots:
    void OnItemSelected(bool selected);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    PersonGraphicsTextItem* addText(const QString& text, int maxWidth, qreal x, qreal y);
    void setChecked(bool selected);

    Person_info m_person;
    QString m_countryName;
    CCardPicture m_photo;
    QPixmap m_delete[2];
    QPixmap m_modify[2];
    QPixmap m_checkOn;
    QPixmap m_checkOff;
    QPixmap m_drawed;
    QPixmap m_drawing;
    QGraphicsPixmapItem* m_deleteItem = nullptr;
    QGraphicsPixmapItem* m_modifyItem = nullptr;
    QGraphicsPixmapItem* m_checkItem = nullptr;
    QGraphicsPixmapItem* m_markItem = nullptr;
    QList<PersonGraphicsTextItem*> m_texts;
    QString m_genderText;
    bool m_validModel = false;
    int m_modelMark = -1; ///< -1 none, 1 valid, 2 invalid
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
};

} // namespace Orlenta
