#include "ConfigManager/FaceDBDetail/DetailPageRules.h"

#include <algorithm>

namespace Orlenta {

int DetailPageRules::PageSize(int viewMode)
{
    return viewMode == 1 ? kTablePageSize : kCardPageSize;
}

int DetailPageRules::LastPage(int total, int pageSize)
{
    return std::max(1, (std::max(0, total) + pageSize - 1) / pageSize);
}

int DetailPageRules::FirstPageOfFind(int operType, int total, int pageSize, int currentPage)
{
    switch (operType) {
    case OperSearch:
        return 1;
    case OperAdd:
        return LastPage(total, pageSize);
    case OperModify:
    case OperDelete:
        return std::clamp(currentPage, 1, LastPage(total, pageSize));
    default:
        return 0;
    }
}

DetailPageRules::Slice DetailPageRules::LocalPage(int page, int pageSize, int size)
{
    Slice slice;
    slice.first = std::max(0, (page - 1) * pageSize);
    slice.end = std::min(page * pageSize, size);
    if (slice.first >= slice.end)
        slice.end = slice.first;
    return slice;
}

int DetailPageRules::SelectAllState(int selectedCards)
{
    if (selectedCards <= 0)
        return 0;
    return selectedCards < kCardPageSize ? 1 : 2;
}

int DetailPageRules::ModelStatusFilter(int comboIndex)
{
    switch (comboIndex) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

int DetailPageRules::ModelAllPageCount(int total, int pageSize)
{
    return total < 1 ? 0 : total / pageSize + 1;
}

} // namespace Orlenta
