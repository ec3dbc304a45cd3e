#include "ui/booking/booking_form_controller.h"

#include "widgets/calendar/shared/calendar_clock.h"
#include "widgets/calendar/shared/date_utils.h"

namespace orvane {

BookingFormController::BookingFormController(QObject *parent) : QObject(parent)
{
    init(CalendarClock::now());
}

BookingFormController::BookingFormController(const QDateTime &today, QObject *parent) : QObject(parent)
{
    init(today);
}

void BookingFormController::init(const QDateTime &today)
{
    m_today = today;
    // Dates are built from the local year, month and day, never from spans of hours: where
    // daylight saving starts at midnight a day is not 24 hours long.
    const QDate local = today.date();
    m_firstDay = firstDayFor(local);
    m_lastDay = lastDayFor(local);
    m_focusedDay = local;
}

QDate BookingFormController::firstDayFor(QDate today)
{
    return makeDay(today.year(), today.month() - kMonthsEachWay, today.day());
}

QDate BookingFormController::lastDayFor(QDate today)
{
    return makeDay(today.year(), today.month() + kMonthsEachWay, today.day());
}

QDateTime BookingFormController::focusedDay() const
{
    return m_focusedDay.startOfDay();
}

QDateTime BookingFormController::selectedDay() const
{
    return m_selectedDay.isValid() ? m_selectedDay.startOfDay() : QDateTime();
}

namespace {
QDate localDate(const QDateTime &day)
{
    return day.isValid() ? day.toLocalTime().date() : QDate();
}
} // namespace

void BookingFormController::onDayPicked(const QDateTime &picked, const QDateTime &focused)
{
    const QDate day = localDate(picked);
    if (isSameDay(m_selectedDay, day))
        return;
    m_selectedDay = day;
    m_focusedDay = localDate(focused);
    emit rebuilt();
}

void BookingFormController::onPageTurned(const QDateTime &focused)
{
    // The calendar already shows that week: no redraw, the value waits for the next one.
    m_focusedDay = localDate(focused);
}

bool BookingFormController::isDaySelected(QDate day) const
{
    return isSameDay(m_selectedDay, day);
}

void BookingFormController::selectSlot(int index)
{
    if (index < 0 || index >= kSlotCount)
        return;
    m_selectedSlot = index;
    emit rebuilt();
}

void BookingFormController::rebuild()
{
    emit rebuilt();
}

} // namespace orvane
