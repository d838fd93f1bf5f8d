#include "Common/CPageState.h"

#include <algorithm>

namespace Orlenta {

void CPageState::Reset()
{
    m_pageCount = 1;
    m_currentPage = 1;
    m_totalCount = -1;
    m_perPage = kDefaultPerPage;
}

void CPageState::SetTotalCount(int total)
{
    m_totalCount = total;
    recomputePageCount();
}

bool CPageState::SetPerPage(int perPage)
{
    if (perPage < 1)
        return false;
    m_perPage = perPage;
    recomputePageCount();
    if (m_currentPage <= m_pageCount)
        return false;
    m_currentPage = 1;
    return true;
}

bool CPageState::SetCurrentPage(int page)
{
    if (page < 1 || page > m_pageCount)
        return false;
    m_currentPage = page;
    return true;
}

bool CPageState::SetTotalPages(int pages)
{
    if (m_totalCount >= 0)
        return false;
    m_currentPage = 1;
    m_pageCount = std::max(1, pages);
    return true;
}

bool CPageState::First()
{
    if (!CanGoBack())
        return false;
    m_currentPage = 1;
    return true;
}

bool CPageState::Previous()
{
    if (!CanGoBack())
        return false;
    --m_currentPage;
    return true;
}

bool CPageState::Next()
{
    if (!CanGoForward())
        return false;
    ++m_currentPage;
    return true;
}

bool CPageState::Last()
{
    if (!CanGoForward())
        return false;
    m_currentPage = m_pageCount;
    return true;
}

CPageState::GotoResult CPageState::Goto(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return GotoEmpty;
    const int page = trimmed.toInt(nullptr, 10);
    if (page < 1 || page > m_pageCount)
        return GotoOutOfRange;
    if (page == m_currentPage)
        return GotoSamePage;
    m_currentPage = page;
    return GotoChanged;
}

void CPageState::recomputePageCount()
{
    if (m_totalCount < 1) {
        m_pageCount = 1;
        m_currentPage = 1;
        return;
    }
    m_pageCount = m_totalCount / m_perPage + (m_totalCount % m_perPage ? 1 : 0);
}

} // namespace Orlenta
