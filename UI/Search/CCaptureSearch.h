#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QWidget>

namespace Orlenta {

class CCaptureSearch : public QWidget
{
    Q_OBJECT
public:
    explicit CCaptureSearch(QWidget* parent = nullptr);
    ~CCaptureSearch() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    /// The index of the page the frame shows.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_currentPage; }
    /// Called each time the frame selects this page.
    void OnPageShown();
    /// How often the page was shown since it was made.
    int ShownCount() const { return m_shownCount; }

private:
    ResourceManagerList* m_resourceList = nullptr;
    int m_shownCount = 0;
    int m_currentPage = 1;
};

} // namespace Orlenta
