/*
 * Edits a time range with two date-time fields and keeps the start no later than the end. The
 * field that was edited stays as it is, and the other one is moved when the order or the allowed
 * length is broken. m_adjusting marks changes made by the code, so that one field's correction
 * does not trigger the other's handler. Each completed change ends in Remember, which updates the
 * list of recent ranges and emits the signal.
 */
#include <ZtGUI/ZtDateTimeCalendar.h>

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace ZtGUI {

namespace {

constexpr int kKeptRecords = 10;
const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Drops the milliseconds, which the display format does not show: 10:00:00.750 becomes 10:00:00.
QDateTime toSeconds(const QDateTime& time)
{
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), time.timeSpec());
}

} // namespace

ZtDateTimeCalendar::ZtDateTimeCalendar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_start = new QDateTimeEdit(this);
    m_end = new QDateTimeEdit(this);
    for (QDateTimeEdit* edit : {m_start, m_end}) {
        edit->setDisplayFormat(kFormat);
        edit->setCalendarPopup(true);
        edit->setMinimumWidth(10);
    }
    m_start->setObjectName(QStringLiteral("ZtDateTimeCalendarStart"));
    m_end->setObjectName(QStringLiteral("ZtDateTimeCalendarEnd"));
    layout->addWidget(m_start, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), this));
    layout->addWidget(m_end, 1);
    // Connected after the fields are set up, so the setup itself records and signals nothing.
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &ZtDateTimeCalendar::OnStartEdited);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &ZtDateTimeCalendar::OnEndEdited);
}

void ZtDateTimeCalendar::SetRestrcitDateRange(int days)
{
    // Zero, or a negative number turned into zero, means no limit. The range is then checked as if
    // the start had been edited, so a range that is too long loses time at its end.
    m_restrictDays = std::max(0, days);
    OnStartEdited(m_start->dateTime());
}

void ZtDateTimeCalendar::ClearRecord()
{
    m_records.clear();
}

void ZtDateTimeCalendar::SetSelDate(const QDateTime& start, const QDateTime& end)
{
    // Both fields are set with the handlers muted, as the state between the two calls could be a
    // reversed range and would be corrected. The one OnEndEdited call then applies the limit and
    // gives a single record and signal.
    m_adjusting = true;
    m_start->setDateTime(toSeconds(start));
    m_end->setDateTime(toSeconds(end < start ? start : end));
    m_adjusting = false;
    OnEndEdited(m_end->dateTime());
}

void ZtDateTimeCalendar::DateTimeRange(QDateTime& start, QDateTime& end) const
{
    start = m_start->dateTime();
    end = m_end->dateTime();
}

void ZtDateTimeCalendar::setChecked(bool checked)
{
    m_checked = checked;
    setProperty("checked", checked);
}

void ZtDateTimeCalendar::OnStartEdited(const QDateTime& start)
{
    if (m_adjusting)
        return;
    m_adjusting = true;
    QDateTime end = m_end->dateTime();
    if (end < start)
        end = start;
    // The limit includes the last second. With one day and a start of 03-10 08:00:00, an end of
    // 03-11 08:00:00 is 86400 seconds away and becomes 03-11 07:59:59.
    if (m_restrictDays > 0 && start.secsTo(end) >= qint64(m_restrictDays) * 86400)
        end = start.addSecs(qint64(m_restrictDays) * 86400 - 1);
    m_end->setDateTime(end);
    m_adjusting = false;
    Remember();
}

void ZtDateTimeCalendar::OnEndEdited(const QDateTime& end)
{
    if (m_adjusting)
        return;
    m_adjusting = true;
    QDateTime start = m_start->dateTime();
    if (end < start)
        start = end;
    // Mirrors the start case: with one day and an end of 03-11 08:00:00, a start of 03-10 08:00:00
    // moves to 03-10 08:00:01.
    if (m_restrictDays > 0 && start.secsTo(end) >= qint64(m_restrictDays) * 86400)
        start = end.addSecs(1 - qint64(m_restrictDays) * 86400);
    m_start->setDateTime(start);
    m_adjusting = false;
    Remember();
}

void ZtDateTimeCalendar::Remember()
{
    const QPair<QDateTime, QDateTime> range(m_start->dateTime(), m_end->dateTime());
    // Removing an equal range first moves a repeated one to the front instead of storing it twice.
    m_records.removeAll(range);
    m_records.prepend(range);
    while (m_records.size() > kKeptRecords)
        m_records.removeLast();
    emit SignalDateTimeChanged(range.first, range.second);
}

} // namespace ZtGUI
