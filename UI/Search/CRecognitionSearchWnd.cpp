#include "Search/CRecognitionSearchWnd.h"

namespace Orlenta {

CRecognitionSearchWnd::CRecognitionSearchWnd(QWidget* parent) : QWidget(parent) {}

CRecognitionSearchWnd::~CRecognitionSearchWnd() = default;

void CRecognitionSearchWnd::SetResourceManager(ResourceManagerList* list)
{
    if (!list)
        return;
    m_resourceList = list;
}

void CRecognitionSearchWnd::SetCurrentPage(int index)
{
    m_currentPage = index;
}

void CRecognitionSearchWnd::OnPageShown()
{
    ++m_shownCount;
}
} // namespace Orlenta
