/*
 * Shows a date in a read-only field, with a button that drops down a calendar. m_dateTime is the
 * value, and the field and the calendar selection are refreshed from it. Changes by the program go
 * through SetDateTime, which checks the range and emits nothing; a day picked by the user goes
 * through OnDayPicked, which also emits the signal.
 */
#include <ZtGUI/ZtDateCalendar.h>

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ZtGUI {

ZtDateCalendar::ZtDateCalendar(QWidget* parent)
    : QWidget(parent), m_minimum(QDate(1752, 9, 14), QTime(0, 0)),
      m_maximum(QDate(9999, 12, 31), QTime(23, 59, 59)),
      m_dateTime(QDate::currentDate(), QTime(0, 0))
{
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("ZtDateCalendarText"));
    m_text->setReadOnly(true);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("ZtDateCalendarButton"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);

    // As a Qt::Popup window the frame closes by itself on a click outside it.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_calendar = new QCalendarWidget(m_popup);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(2, 2, 2, 2);
    popupLayout->addWidget(m_calendar);
    m_calendar->setDateRange(m_minimum.date(), m_maximum.date());

    connect(m_button, &QToolButton::clicked, this, &ZtDateCalendar::ShowPopup);
    connect(m_calendar, &QCalendarWidget::clicked, this, &ZtDateCalendar::OnDayPicked);
    connect(m_calendar, &QCalendarWidget::activated, this, &ZtDateCalendar::OnDayPicked);
    m_text->setText(m_dateTime.toString(Format()));
}

void ZtDateCalendar::SetDisplayType(int type)
{
    // Type 1 shows date and time; every other value falls back to the date alone. The field is
    // rewritten at once because Format() depends on the type.
    m_displayType = type == 1 ? 1 : 0;
    m_text->setText(m_dateTime.toString(Format()));
}

void ZtDateCalendar::SetDateRange(const QDateTime& minimum, const QDateTime& maximum)
{
    // An invalid or reversed range is ignored and the old one stays in force.
    if (!minimum.isValid() || !maximum.isValid() || maximum < minimum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_calendar->setDateRange(minimum.date(), maximum.date());
    // The limits are stored first, so the clamped value passes the check in SetDateTime. With a
    // maximum of 2024-03-10 12:00, a value of 2024-03-15 08:30 becomes 2024-03-10 12:00.
    const QDateTime moved = std::clamp(m_dateTime, m_minimum, m_maximum);
    if (moved != m_dateTime)
        SetDateTime(moved);
}

bool ZtDateCalendar::SetDateTime(const QDateTime& dateTime)
{
    // Both limits are inclusive and compared with their time of day, while the calendar limits
    // whole days only. A refused value leaves everything unchanged.
    if (!dateTime.isValid() || dateTime < m_minimum || dateTime > m_maximum)
        return false;
    m_dateTime = dateTime;
    m_calendar->setSelectedDate(m_dateTime.date());
    m_text->setText(m_dateTime.toString(Format()));
    return true;
}

void ZtDateCalendar::SetText(const QString& text)
{
    // Changes only the shown text; m_dateTime keeps its value, and the next SetDateTime or
    // SetDisplayType overwrites the text.
    m_text->setText(text);
}

QString ZtDateCalendar::GetText() const
{
    return m_text->text();
}

void ZtDateCalendar::ShowPopup()
{
    // Moving through the calendar by keyboard can change its selection without a pick, so each
    // opening starts again from the stored date.
    m_calendar->setSelectedDate(m_dateTime.date());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

void ZtDateCalendar::OnDayPicked(const QDate& date)
{
    m_popup->hide();
    // The calendar gives a day without a time, so the old time is kept: picking 2024-03-15 over
    // 2024-03-10 08:30:00 gives 2024-03-15 08:30:00.
    SetDateTime(QDateTime(date, m_dateTime.time()));
    emit SignalDateTimeChanged(m_dateTime);
}

QString ZtDateCalendar::Format() const
{
    return m_displayType == 1 ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                              : QStringLiteral("yyyy-MM-dd");
}

} // namespace ZtGUI
