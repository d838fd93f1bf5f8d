#include "Search/StoredTimeText.h"

namespace Orlenta {

QString StoredTimeText(const QDateTime& time)
{
    // Compared on the clock's own fields: the stores keep local times as they were read.
    const QDate date = time.date();
    if (date.year() < 1)
        return QStringLiteral("0000-01-01 00:00:00");
    if (date.year() > 9999)
        return QStringLiteral("9999-12-31 23:59:60");
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace Orlenta
