#pragma once

#include "ConfigManager/PersonInfoManager/Person_info.h"

#include <QGraphicsView>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace Halvik {
class IHalvikIntelligent;
}

namespace Orlenta {

class PersonGraphicsWidget;
class PersonListScene;

/// The persons of one page as cards of 280 x 200 in a grid that fills the view; cards that do not
/// fit are not shown. The owner gives it the persons and reads back the selected ones.
class PersonListsView : public QGraphicsView
{
    Q_OBJECT
public:
    struct Grid
    {
        int columns = 0;
        int rows = 0;
        int horizontalGap = 0;
        int verticalGap = 0;
    };
    /// The grid of cards on a scene of that size.
    static Grid GridFor(const QSizeF& size);

    explicit PersonListsView(QWidget* parent = nullptr);

    void SetPersons(const QVector<Person_info>& persons);
    void ClearItems();
    QVector<Person_info> GetSelectedPersons();
    /// 2 selects every card, 0 deselects every card, 1 changes nothing.
    void SetAllSelected(int state);
    void SetSdkInterface(Halvik::IHalvikIntelligent* intelligent) { m_intelligent = intelligent; }
    void SetFixedSceneSize(bool fixed) { m_fixedScene = fixed; }
    /// [NationName, NationShort, ...] entries: a card of a person from outside "CN" shows the
    /// name of its nation.
    void SetNationList(const QList<QStringList>& nations);
    QList<PersonGraphicsWidget*> Cards() const;
    /// A shown photo file has changed: the cards repaint.
    void OnPhotoArrived(const QString& path);

signals:
    void SgnDeleteItem(Person_info person, int type);
    void SgnModifyItem(Person_info person);
    void SgnUpdateSelectedState(Person_info person);
    void SgnCheckItemsSelected(int count);

public slots:
    void OnSceneRectChanged(const QRectF& rect);
    void OnSetSelectedChanged(Person_info person);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PersonListScene* m_scene = nullptr;
    QVector<Person_info> m_persons;
    QVector<Person_info> m_shown;
    QVector<Person_info> m_selected;
    QHash<QString, QString> m_nationNames;
    Halvik::IHalvikIntelligent* m_intelligent = nullptr;
    bool m_fixedScene = false;
};

} // namespace Orlenta
