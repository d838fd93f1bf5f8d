#include <ZtGUI/ZtDateCalendar.h>

namespace ZtGUI {

ZtDateCalendar::ZtDateCalendar(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

void ZtDateCalendar::SetDisplayType(int)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

void ZtDateCalendar::SetDateRange(const QDateTime& from, const QDateTime& to)
{
    setDateRange(from.date(), to.date());
}

bool ZtDateCalendar::SetDate(const QDate& value)
{
    if (!value.isValid() || value < minimumDate() || value > maximumDate())
        return false;
    setDate(value);
    return true;
}

} // namespace ZtGUI
