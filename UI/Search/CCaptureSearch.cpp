#include "Search/CCaptureSearch.h"

namespace Orlenta {

CCaptureSearch::CCaptureSearch(QWidget* parent) : QWidget(parent) {}

CCaptureSearch::~CCaptureSearch() = default;

void CCaptureSearch::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
}

void CCaptureSearch::SetCurrentPage(int index)
{
    m_currentPage = index;
}

void CCaptureSearch::OnPageShown()
{
    ++m_shownCount;
}
} // namespace Orlenta
