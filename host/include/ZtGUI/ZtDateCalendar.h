#pragma once

#include <QDateEdit>

namespace ZtGUI {

/// The kit's date field: a date edit with a calendar pop-up, shown as yyyy-MM-dd.
class ZtDateCalendar : public QDateEdit
{
    Q_OBJECT
public:
    explicit ZtDateCalendar(QWidget* parent = nullptr);

    /// 0: a date only (the one kind the kit offers).
    void SetDisplayType(int type);
    void SetDateRange(const QDateTime& from, const QDateTime& to);
    /// A date outside the range is not taken; answers whether it was.
    bool SetDate(const QDate& date);
    QDate GetDate() const { return date(); }
};

} // namespace ZtGUI
