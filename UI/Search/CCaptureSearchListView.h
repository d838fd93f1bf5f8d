#pragma once

#include "Common/FaceData_info.h"
#include "Plugin/Services/ResourceManagerList.h"

#include <QGraphicsView>
#include <QList>

#include <vector>

namespace Orlenta {

class CCaptureSearchListScene;
class CDetectFaceSearchItem;

/// The result grid of the capture search: one page of at most 20 results as cards in 4 columns
/// and 5 rows.
class CCaptureSearchListView : public QGraphicsView
{
    Q_OBJECT
public:
    CCaptureSearchListView(ResourceManagerList* resources, QWidget* parent = nullptr);

    /// Keeps a copy of the records and lays them out.
    void SetData(const std::vector<FaceData_info>& records, bool flag = false);
    void Refresh();
    /// Removes every card.
    void Clear();
    int PerPageNumber() const { return 20; }
    /// The cards in the order they were laid out.
    QList<CDetectFaceSearchItem*> Cards() const;
    CCaptureSearchListScene* Scene() const { return m_scene; }

signals:
    void sgnItemsCheckedStateNotify(int iCheckedNumber, int iUnCheckedNumber);
    void sgnPerPageNumberChange(int number);

public slots:
    void OnSceneRectChanged(const QRectF& rect);
    void OnItemCheckedStateNotify(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ResourceManagerList* m_resources;
    int m_pageSize = 20;
    std::vector<FaceData_info> m_records;
    bool m_flag = false;
    CCaptureSearchListScene* m_scene;
    bool m_laying = false;
};

} // namespace Orlenta
