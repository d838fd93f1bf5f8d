#include "Search/CContrastPicListView.h"

#include "FaceEventViews/CFaceRecogPicItem.h"
#include "Search/CContrastPicListScene.h"

#include <UICommonMdl/CommonFun.h>

#include <algorithm>

namespace Orlenta {

CContrastPicListView::CContrastPicListView(ResourceManagerList* resources, QWidget* parent)
    : QGraphicsView(parent)
{
    m_scene = new CContrastPicListScene(resources, this);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this,
            &CContrastPicListView::OnSceneRectChanged);
    UICommonMdl::CommonFun::SetStyleSheet(this, QStringLiteral("Orlenta"), QString(),
                                          QStringLiteral("Orlenta"));
}

void CContrastPicListView::SetData(const std::vector<RecogInfo_e>& records)
{
    m_records = records;
    const size_t count = std::min<size_t>(kPerPage, m_records.size());
    m_page.assign(m_records.begin(), m_records.begin() + count);
}

void CContrastPicListView::ShowPage(int page)
{
    m_page.clear();
    if (page < 1)
        return;
    const size_t first = size_t(page - 1) * kPerPage;
    if (first < m_records.size()) {
        const size_t last = std::min(first + kPerPage, m_records.size());
        m_page.assign(m_records.begin() + first, m_records.begin() + last);
    }
    Refresh();
}

void CContrastPicListView::Refresh()
{
    OnSceneRectChanged(m_scene->sceneRect());
}

void CContrastPicListView::Clear()
{
    for (CFaceRecogPicItem* card : Cards()) {
        m_scene->removeItem(card);
        delete card;
    }
}

QList<CFaceRecogPicItem*> CContrastPicListView::Cards() const
{
    QList<CFaceRecogPicItem*> cards;
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->parentItem())
            continue;
        if (auto* card = dynamic_cast<CFaceRecogPicItem*>(item))
            cards.append(card);
    }
    return cards;
}

void CContrastPicListView::OnSceneRectChanged(const QRectF&)
{
    Clear();
    emit sgnPerPageNumberChange(kPerPage);
    if (m_records.empty())
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const size_t index = size_t(row * kColumns + column);
            if (index >= m_page.size())
                return;
            auto* card = new CFaceRecogPicItem(m_page[index], 1.0, 1.0);
            card->SetCheckBoxVisible(true);
            card->setPos(kLeft + kColumnStep * column, kRowStep * row);
            m_scene->addItem(card);
            connect(card, &CFaceRecogPicItem::sgnItemCheckStateChanged, this,
                    &CContrastPicListView::OnItemCheckStateChanged);
        }
    }
}

void CContrastPicListView::OnItemCheckStateChanged(bool)
{
    int selected = 0;
    int unselected = 0;
    for (CFaceRecogPicItem* card : Cards())
        ++(card->isSelected() ? selected : unselected);
    emit sgnItemsCheckNumNotify(selected, unselected);
}

void CContrastPicListView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setSceneRect(0, 0, 1550, 836);
}

} // namespace Orlenta
