#pragma once

#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace ZtGUI {

/// The host's date field: a read-only line showing the date and a button that opens a calendar
/// popup. The shown text is kept apart from the date: a caller may set any text (" " or "" for an
/// unknown date) while the field keeps its date; picking a day in the popup sets both.
class ZtDateCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit ZtDateCalendar(QWidget* parent = nullptr);

    /// 0 shows "yyyy-MM-dd", 1 "yyyy-MM-dd hh:mm:ss"; the text is shown anew in that form.
    void SetDisplayType(int type);
    int DisplayType() const { return m_displayType; }
    /// The dates the field takes; the date is moved into the range.
    void SetDateRange(const QDateTime& minimum, const QDateTime& maximum);
    QDateTime MinimumDateTime() const { return m_minimum; }
    QDateTime MaximumDateTime() const { return m_maximum; }

    /// Sets the date and shows it; a date outside the range is not taken. Answers whether it was.
    bool SetDateTime(const QDateTime& dateTime);
    bool SetDate(const QDate& date) { return SetDateTime(QDateTime(date, QTime(0, 0))); }
    QDateTime GetDateTime() const { return m_dateTime; }
    QDate GetDate() const { return m_dateTime.date(); }
    /// Shows text as it is; the date does not change.
    void SetText(const QString& text);
    QString GetText() const;

    /// The popup and its calendar.
    QFrame* Popup() const { return m_popup; }
    QCalendarWidget* Calendar() const { return m_calendar; }

signals:
    /// The operator picked a day.
    void SignalDateTimeChanged(const QDateTime& dateTime);

private:
    void ShowPopup();
    void OnDayPicked(const QDate& date);
    QString Format() const;

    QLineEdit* m_text = nullptr;
    QToolButton* m_button = nullptr;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    int m_displayType = 0;
    QDateTime m_minimum;
    QDateTime m_maximum;
    QDateTime m_dateTime;
};

} // namespace ZtGUI
