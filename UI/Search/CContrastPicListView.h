#pragma once

#include "Common/RecogInfo_e.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsView>
#include <QList>

#include <vector>

namespace Orlenta {

class CContrastPicListScene;
class CFaceRecogPicItem;

/// The recognition result grid: keeps every match of the last search and shows one page of them
/// as recognition cards with check boxes, 30 a page in up to 6 columns (as many whole cards as the
/// view's width holds, at least one) and as many rows as they need, 5 with all 6 columns.
class CContrastPicListView : public QGraphicsView
{
    Q_OBJECT
public:
    CContrastPicListView(ResourceManagerList* resources, QWidget* parent = nullptr);

    /// Keeps a copy of records; the first page becomes the slice (no layout).
    void SetData(const std::vector<RecogInfo_e>& records);
    /// page from 1: that page becomes the slice and is laid out; below 1: the slice is emptied.
    void ShowPage(int page);
    /// Lays the slice out.
    void Refresh();
    /// Removes every card.
    void Clear();
    int PerPageNumber() const { return kPerPage; }

    /// The cards, in the order the view lists its items (topmost first).
    QList<CFaceRecogPicItem*> Cards() const;
    CContrastPicListScene* Scene() const { return m_scene; }

    /// The columns of whole cards that width holds: 1 to 6.
    static int ColumnsFor(int width);
    /// The columns of the layouts: 6 until the view's first resize, then what its width holds.
    int Columns() const { return m_columns; }

    static constexpr int kPerPage = 30;
    static constexpr int kColumns = 6;
    static constexpr int kRows = 5;
    static constexpr int kLeft = 16;
    static constexpr int kColumnStep = 261;
    static constexpr int kRowStep = 171;
    static constexpr int kCardHeight = 165;

signals:
    void sgnItemsCheckNumNotify(int iCheckedNum, int iUnCheckedNum);
    void sgnPerPageNumberChange(int perPage);

public slots:
    /// The layout.
    void OnSceneRectChanged(const QRectF& rect);
    void OnItemCheckStateChanged(bool bSelected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The width the cards may take: the view's less a vertical scroll bar.
    int CardsWidth() const;
    /// The slice index of the card laid out at pos in the current columns.
    int SliceIndexAt(const QPointF& pos) const;

    std::vector<RecogInfo_e> m_records;
    std::vector<RecogInfo_e> m_page;
    CContrastPicListScene* m_scene = nullptr;
    int m_columns = kColumns;
};

} // namespace Orlenta
