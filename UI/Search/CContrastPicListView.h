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
/// as recognition cards with check boxes, 30 a page in 6 columns and 5 rows.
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

    static constexpr int kPerPage = 30;
    static constexpr int kColumns = 6;
    static constexpr int kRows = 5;
    static constexpr int kLeft = 16;
    static constexpr int kColumnStep = 261;
    static constexpr int kRowStep = 171;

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
    std::vector<RecogInfo_e> m_records;
    std::vector<RecogInfo_e> m_page;
    CContrastPicListScene* m_scene = nullptr;
};

} // namespace Orlenta
