#include "Search/CContrastPicListView.h"

#include "FaceEventViews/CFaceRecogPicItem.h"
#include "Search/CContrastPicListScene.h"

#include <UICommonMdl/CommonFun.h>

#include <QScrollBar>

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
    // Row by row, left to right: the card of slice index i is in row i / columns.
    const int count = std::min<int>(kPerPage, int(m_page.size()));
    for (int index = 0; index < count; ++index) {
        auto* card = new CFaceRecogPicItem(m_page[size_t(index)], 1.0, 1.0);
        card->SetCheckBoxVisible(true);
        card->setPos(kLeft + kColumnStep * (index % m_columns), kRowStep * (index / m_columns));
        m_scene->addItem(card);
        connect(card, &CFaceRecogPicItem::sgnItemCheckStateChanged, this,
                &CContrastPicListView::OnItemCheckStateChanged);
    }
}

int CContrastPicListView::ColumnsFor(int width)
{
    // A column takes the left margin and one card with its texts (which reach 12 past its
    // 220-pixel frame) and the gap after it; the texts of the last column stay inside the width.
    return std::clamp(width / kColumnStep, 1, kColumns);
}

int CContrastPicListView::CardsWidth() const
{
    return contentsRect().width() - verticalScrollBar()->sizeHint().width();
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
    // A new rectangle lays the page out again (sceneRectChanged), so a change of the columns
    // rearranges the cards. Six columns keep (0, 0, 1550, 836); taller grids reach down to the
    // last row's bottom so that it scrolls whole into view.
    const int columns = ColumnsFor(CardsWidth());
    // Only the arrangement changes: the cards selected before are selected again.
    std::vector<int> selected;
    if (columns != m_columns) {
        for (CFaceRecogPicItem* card : Cards())
            if (card->isSelected())
                selected.push_back(SliceIndexAt(card->pos()));
    }
    m_columns = columns;
    const int rows = (kPerPage + m_columns - 1) / m_columns;
    const int height = rows == kRows ? 836 : kRowStep * (rows - 1) + kCardHeight;
    m_scene->setSceneRect(0, 0, kColumnStep * m_columns - kLeft, height);
    if (selected.empty())
        return;
    for (CFaceRecogPicItem* card : Cards()) {
        const int index = SliceIndexAt(card->pos());
        if (std::find(selected.begin(), selected.end(), index) != selected.end())
            card->setSelected(true);
    }
}

int CContrastPicListView::SliceIndexAt(const QPointF& pos) const
{
    return int(pos.y()) / kRowStep * m_columns + (int(pos.x()) - kLeft) / kColumnStep;
}

} // namespace Orlenta
