#pragma once

#include <QDateTime>
#include <QString>

namespace Orlenta {

/// A bound of a search window as the stores' "yyyy-MM-dd hh:mm:ss" texts compare with it. Stored
/// times are real times of the years 1 to 9999, whose texts order as the times do; a bound
/// outside those years becomes a text just outside all of them ("0000-01-01 00:00:00" before,
/// "9999-12-31 23:59:60" after), so that comparing texts still compares times.
QString StoredTimeText(const QDateTime& time);

} // namespace Orlenta
