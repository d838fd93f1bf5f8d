#include "ConfigManager/PersonInfoManager/PersonListsView.h"

#include "ConfigManager/PersonInfoManager/PersonGraphicsWidget.h"
#include "ConfigManager/PersonInfoManager/PersonListScene.h"

#include <UICommonMdl/CommonFun.h>

#include <QResizeEvent>

namespace Orlenta {

PersonListsView::Grid PersonListsView::GridFor(const QSizeF& size)
{
    Grid g;
    const qreal w = size.width();
    const qreal h = size.height();
    g.columns = int(w / PersonGraphicsWidget::kWidth);
    g.horizontalGap = int((w - g.columns * PersonGraphicsWidget::kWidth) / (g.columns + 1) + 2);
    g.rows = int(h / PersonGraphicsWidget::kHeight);
    g.verticalGap = int((h - g.rows * PersonGraphicsWidget::kHeight) / (g.rows + 1));
    return g;
}

PersonListsView::PersonListsView(QWidget* parent) : QGraphicsView(parent)
{
    m_scene = new PersonListScene(this);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this, &PersonListsView::OnSceneRectChanged);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

void PersonListsView::SetNationList(const QList<QStringList>& nations)
{
    m_nationNames.clear();
    for (const QStringList& n : nations)
        if (n.size() >= 2 && !m_nationNames.contains(n[1].toUpper()))
            m_nationNames.insert(n[1].toUpper(), n[0]);
}

void PersonListsView::SetPersons(const QVector<Person_info>& persons)
{
    m_persons = persons;
    OnSceneRectChanged(m_scene->sceneRect());
}

void PersonListsView::ClearItems()
{
    const QList<QGraphicsItem*> items = m_scene->items();
    for (QGraphicsItem* item : items)
        if (!item->parentItem())
            delete item;
}

QList<PersonGraphicsWidget*> PersonListsView::Cards() const
{
    QList<PersonGraphicsWidget*> cards;
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder))
        if (item->type() == PersonGraphicsWidget::Type)
            cards << static_cast<PersonGraphicsWidget*>(item);
    return cards;
}

QVector<Person_info> PersonListsView::GetSelectedPersons()
{
    m_selected.clear();
    for (PersonGraphicsWidget* card : Cards())
        if (card->isSelected())
            m_selected << card->GetPerson();
    return m_selected;
}

void PersonListsView::SetAllSelected(int state)
{
    if (state != 0 && state != 2)
        return;
    for (PersonGraphicsWidget* card : Cards())
        emit card->SignalItemSelected(state == 2);
}

void PersonListsView::OnPhotoArrived(const QString& path)
{
    for (PersonGraphicsWidget* card : Cards())
        if (card->GetPerson().photoPath == path)
            card->update();
}

void PersonListsView::OnSceneRectChanged(const QRectF& rect)
{
    ClearItems();
    m_shown = m_persons;
    if (m_shown.isEmpty())
        return;
    const Grid g = GridFor(rect.size());
    if (g.rows == 0)
        return;
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const int index = r * g.columns + c;
            if (index >= m_shown.size())
                return;
            const Person_info& person = m_shown[index];
            auto* card = new PersonGraphicsWidget(person, nullptr,
                                                  m_nationNames.value(person.nation.toUpper()));
            card->SetSdkInterface(m_intelligent);
            card->OnItemSelected(false);
            connect(card, &PersonGraphicsWidget::SgnSetSelectedChanged, this,
                    &PersonListsView::OnSetSelectedChanged);
            connect(card, &PersonGraphicsWidget::SgnDeleteItem, this,
                    &PersonListsView::SgnDeleteItem);
            connect(card, &PersonGraphicsWidget::SgnModifyItem, this,
                    &PersonListsView::SgnModifyItem);
            card->setPos(c * PersonGraphicsWidget::kWidth + (c + 1) * g.horizontalGap,
                         (g.verticalGap + PersonGraphicsWidget::kHeight) * r + 8);
            m_scene->addItem(card);
        }
    }
}

void PersonListsView::OnSetSelectedChanged(Person_info)
{
    int count = 0;
    for (PersonGraphicsWidget* card : Cards())
        count += card->isSelected() ? 1 : 0;
    emit SgnCheckItemsSelected(count);
}

void PersonListsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QRectF rect = m_fixedScene ? QRectF(0, 0, 1566, 830) : QRectF(viewport()->rect());
    if (rect == m_scene->sceneRect())
        OnSceneRectChanged(rect);
    else
        m_scene->setSceneRect(rect);
}

} // namespace Orlenta
