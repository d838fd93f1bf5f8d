#pragma once

namespace Orlenta {

/// The page arithmetic of the face database detail dialog, apart from its widgets.
class DetailPageRules
{
public:
    /// What the last operation was; it decides the page a new find shows first.
    enum OperType
    {
        OperSearch = 0,
        OperAdd = 1,
        OperModify = 2,
        OperDelete = 3,
    };

    static constexpr int kCardPageSize = 6;
    static constexpr int kTablePageSize = 15;

    /// 6 in the card view (0), 15 in the table view (1).
    static int PageSize(int viewMode);
    /// The last page of total persons (1 when there are none).
    static int LastPage(int total, int pageSize);
    /// The page a started find asks for: 1 after a search, the last page after an add (so the
    /// new person is on screen), the current page after a modify or delete (the last page when
    /// the current one is gone); 0 asks none.
    static int FirstPageOfFind(int operType, int total, int pageSize, int currentPage);

    struct Slice
    {
        int first = 0;
        int end = 0; ///< one past the last; first == end when the page is empty
    };
    /// The persons of a 1-based page of a local list of size persons.
    static Slice LocalPage(int page, int pageSize, int size);

    /// The select-all box for n selected cards: 0 unchecked, 1 partially checked (1 to 5),
    /// 2 checked (6 or more).
    static int SelectAllState(int selectedCards);
    /// The modelling-status filter of the find for the combo's index: All 0, Valid 2, Invalid 1.
    static int ModelStatusFilter(int comboIndex);
    /// The pages Model All asks for at once: total / pageSize + 1.
    static int ModelAllPageCount(int total, int pageSize);
};

} // namespace Orlenta
