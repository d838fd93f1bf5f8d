#include "ConfigManager/PersonInfoManager/PersonPageMapping.h"

#include <QStringList>

#include <algorithm>

namespace Orlenta {
namespace PersonPageMapping {

bool ParseFindRecord(const QString& text, FindRecord* out)
{
    const QStringList parts = text.split(QLatin1Char('#'));
    if (parts.size() != 3)
        return false;
    bool ok[3] = {};
    FindRecord r;
    r.handle = parts[0].toLongLong(&ok[0]);
    r.total = parts[1].toInt(&ok[1]);
    r.device = parts[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[2])
        return false;
    if (!ok[1] || r.total < 0)
        r.total = 0;
    *out = r;
    return true;
}

bool ParseLibraryEntry(const QString& text, LibraryEntry* out)
{
    const QStringList parts = text.split(QLatin1Char('#'));
    if (parts.size() < 3)
        return false;
    bool ok = false;
    LibraryEntry e;
    e.device = parts[0].toLongLong(&ok);
    if (!ok)
        return false;
    // A library id may itself hold "#": the count is the last part.
    e.libraryId = parts.mid(1, parts.size() - 2).join(QLatin1Char('#'));
    e.count = std::max(0, parts.last().toInt());
    *out = e;
    return true;
}

int TotalOfLibraries(const std::vector<QString>& entries)
{
    int total = 0;
    for (const QString& text : entries) {
        LibraryEntry e;
        if (ParseLibraryEntry(text, &e))
            total += e.count;
    }
    return total;
}

PagePlan MapPage(const std::vector<FindRecord>& finds, int page, int perPage)
{
    constexpr int kMaxPerRequest = 20;
    PagePlan plan;
    for (const FindRecord& f : finds)
        plan.total += std::max(0, f.total);
    perPage = std::max(1, perPage);
    const int lastPage = std::max(1, (plan.total + perPage - 1) / perPage);
    plan.page = std::clamp(page, 1, lastPage);
    if (plan.total == 0)
        return plan;

    const int start = (plan.page - 1) * perPage;
    int running = 0;
    for (const FindRecord& f : finds) {
        if (plan.expected >= perPage)
            break;
        const int n = std::max(0, f.total);
        if (n == 0)
            continue;
        const int libraryStart = running;
        running += n;
        if (running <= start)
            continue;
        int begin = std::max(0, start + plan.expected - libraryStart);
        int count = std::min(n - begin, perPage - plan.expected);
        plan.expected += count;
        while (count > 0) {
            const int piece = std::min(count, kMaxPerRequest);
            plan.requests.push_back({f.handle, f.device, begin, piece});
            begin += piece;
            count -= piece;
        }
    }
    return plan;
}

} // namespace PersonPageMapping
} // namespace Orlenta
