#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QWidget>

namespace Orlenta {

class CFaceDatabaseConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceDatabaseConfig(QWidget* parent = nullptr);
    ~CFaceDatabaseConfig() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    /// The index of the page the frame shows.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_currentPage; }

private:
    ResourceManagerList* m_resourceList = nullptr;
    int m_currentPage = 0;
};

} // namespace Orlenta
