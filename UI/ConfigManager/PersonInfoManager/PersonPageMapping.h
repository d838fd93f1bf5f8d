#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Orlenta {

/// How a page of the person search across libraries maps onto the libraries' finds.
namespace PersonPageMapping {

/// A started library find: "<handle>#<total>#<device>".
struct FindRecord
{
    int64_t handle = 0;
    int total = 0;
    int64_t device = 0;
};

/// A library to search: "<device>#<library id>#<person count>".
struct LibraryEntry
{
    int64_t device = 0;
    QString libraryId;
    int count = 0;
};

/// One page request: count (1 to 20) records of a find from first on.
struct PageRequest
{
    int64_t handle = 0;
    int64_t device = 0;
    int first = 0;
    int count = 0;
};

struct PagePlan
{
    int total = 0;    ///< persons of all libraries
    int page = 1;     ///< the page actually mapped (the asked one, kept within 1..last page)
    int expected = 0; ///< records the requests ask for
    std::vector<PageRequest> requests;
};

/// false for a text that is not three "#"-separated parts with a numeric handle and device.
bool ParseFindRecord(const QString& text, FindRecord* out);
bool ParseLibraryEntry(const QString& text, LibraryEntry* out);
/// The sum of the count parts of the library entries (unreadable counts add nothing).
int TotalOfLibraries(const std::vector<QString>& entries);

/// The requests of page (1-based) of perPage persons over the finds in list order. A page below 1
/// is page 1 and one past the last page is the last page; finds of 0 persons are skipped; every
/// request asks at most 20 records, never before record 0 nor past a find's total.
PagePlan MapPage(const std::vector<FindRecord>& finds, int page, int perPage);

} // namespace PersonPageMapping
} // namespace Orlenta
