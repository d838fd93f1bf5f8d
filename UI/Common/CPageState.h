#pragma once

#include <QString>

namespace Orlenta {

/// The paging arithmetic of the paging bar: page count, 1-based current page, total record count
/// (-1 while not known) and records per page.
class CPageState
{
public:
    /// What a go-to text asks for.
    enum GotoResult
    {
        GotoEmpty,      ///< no text (after trimming)
        GotoOutOfRange, ///< not a number, or not a page of 1 to the page count
        GotoSamePage,   ///< the current page: nothing to do
        GotoChanged,    ///< the current page became the number
    };

    static const int kDefaultPerPage = 20;

    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    int TotalCount() const { return m_totalCount; }
    int PerPage() const { return m_perPage; }

    /// Page 1 of 1, total unknown, 20 per page.
    void Reset();
    /// Sets the total and recomputes the page count; a total below 1 gives page 1 of 1. The
    /// current page is left as it is otherwise.
    void SetTotalCount(int total);
    /// Sets the records per page (ignored below 1) and recomputes the page count. Answers true
    /// when the current page lay beyond the new page count and was set back to 1.
    bool SetPerPage(int perPage);
    /// Accepted only for 1 <= page <= page count; answers whether it was.
    bool SetCurrentPage(int page);
    /// Only while the total is unknown: page 1 of max(1, pages). Answers whether it applied.
    bool SetTotalPages(int pages);

    // Navigation; each answers whether the current page changed.
    bool First();
    bool Previous();
    bool Next();
    bool Last();
    /// Reads text as a page number (a non-number reads 0).
    GotoResult Goto(const QString& text);

    bool CanGoBack() const { return m_currentPage >= 2; }
    bool CanGoForward() const { return m_currentPage < m_pageCount; }

private:
    void recomputePageCount();

    int m_pageCount = 1;
    int m_currentPage = 1;
    int m_totalCount = -1;
    int m_perPage = kDefaultPerPage;
};

} // namespace Orlenta
