#pragma once

#include "Plugin/Services/ResourceManagerList.h"

#include <QList>
#include <QStringList>
#include <QWidget>

namespace Orlenta {

class CFaceGather : public QWidget
{
    Q_OBJECT
public:
    explicit CFaceGather(QWidget* parent = nullptr);
    ~CFaceGather() override;

    void SetResourceManager(ResourceManagerList* list);
    /// The list the frame handed over; null before.
    ResourceManagerList* ResourceList() const { return m_resourceList; }
    /// The index of the page the frame shows.
    void SetCurrentPage(int index);
    int CurrentPage() const { return m_currentPage; }

    /// The provinces and nations read from the configuration folder when the page was made.
    QList<QStringList> Provinces() const { return m_provinces; }
    QList<QStringList> Nations() const { return m_nations; }

private:
    ResourceManagerList* m_resourceList = nullptr;
    int m_currentPage = 0;
    QList<QStringList> m_provinces;
    QList<QStringList> m_nations;
};

} // namespace Orlenta
