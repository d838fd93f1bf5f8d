#pragma once

#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsView>
#include <QList>

#include <vector>

namespace Orlenta {

class CCaptureSearchListScene;
class CDetectFaceSearchItem;

/// The result grid of the capture search: one page of at most 20 results as cards in up to 4
/// columns (as many whole cards as the view's width holds, at least one) and as many rows as they
/// need, 5 with all 4 columns.
class CCaptureSearchListView : public QGraphicsView
{
    Q_OBJECT
public:
    CCaptureSearchListView(ResourceManagerList* resources, QWidget* parent = nullptr);

    /// Keeps a copy of the records and lays them out.
    void SetData(const std::vector<FaceData_info>& records, bool flag = false);
    void Refresh();
    /// Adds one record's card after the others (at most a page), leaving the others as they are.
    void AddCard(const FaceData_info& record);
    /// Removes every card.
    void Clear();
    int PerPageNumber() const { return 20; }
    /// The cards in the order they were laid out.
    QList<CDetectFaceSearchItem*> Cards() const;
    CCaptureSearchListScene* Scene() const { return m_scene; }

    /// The columns of whole cards that width holds: 1 to 4.
    static int ColumnsFor(int width);
    /// The columns of the last layout.
    int Columns() const { return m_columns; }

signals:
    void sgnItemsCheckedStateNotify(int iCheckedNumber, int iUnCheckedNumber);
    void sgnPerPageNumberChange(int number);

public slots:
    void OnSceneRectChanged(const QRectF& rect);
    void OnItemCheckedStateNotify(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The width the cards may take: the view's less a vertical scroll bar.
    int CardsWidth() const;
    void UpdateSceneRect();
    void PlaceCard(int index);

    ResourceManagerList* m_resources;
    int m_pageSize = 20;
    std::vector<FaceData_info> m_records;
    bool m_flag = false;
    CCaptureSearchListScene* m_scene;
    bool m_laying = false;
    int m_columns = 4;
};

} // namespace Orlenta
