#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QWidget>

class QDateTimeEdit;

namespace ZtGUI {

/// The host's date-time range field: a start and an end edit side by side. A range restriction
/// keeps the span below a number of days: moving one end too far moves the other along. The field
/// remembers the ranges chosen (newest first) until ClearRecord.
class ZtDateTimeCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit ZtDateTimeCalendar(QWidget* parent = nullptr);

    /// The span start..end stays below days whole days; 0 lifts the restriction.
    void SetRestrcitDateRange(int days);
    void ClearRecord();
    QList<QPair<QDateTime, QDateTime>> Records() const { return m_records; }

    /// Sets the range (seconds precision); an end before the start becomes the start.
    void SetSelDate(const QDateTime& start, const QDateTime& end);
    void DateTimeRange(QDateTime& start, QDateTime& end) const;

    /// Whether the field takes part in the search (shown by the field's frame).
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

    QDateTimeEdit* StartEdit() const { return m_start; }
    QDateTimeEdit* EndEdit() const { return m_end; }

signals:
    void SignalDateTimeChanged(const QDateTime& start, const QDateTime& end);

private:
    void OnStartEdited(const QDateTime& start);
    void OnEndEdited(const QDateTime& end);
    void Remember();

    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    int m_restrictDays = 0;
    bool m_checked = false;
    bool m_adjusting = false;
    QList<QPair<QDateTime, QDateTime>> m_records;
};

} // namespace ZtGUI
