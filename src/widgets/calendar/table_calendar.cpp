/*
 * Keeps the calendar's range, focus, selection and today, and turns taps and page turns into
 * signals. The focus exists twice: m_focusedDayInput is the value last set by a caller, while
 * _focusedDay also follows taps and page turns. The day setters emit their change signal and end
 * in rebuild(), which reads the clock again. A tap leaves the selection alone: dayPicked only
 * reports it, and setSelectedDay() must be called to select the day.
 */
#include "widgets/calendar/table_calendar.h"

#include "widgets/calendar/shared/calendar_clock.h"
#include "widgets/calendar/shared/date_utils.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

namespace orvane {

TableCalendarController::TableCalendarController(QObject *parent) : QObject(parent), m_today(CalendarClock::now()) {}

void TableCalendarController::setEarliestDay(QDate day)
{
    if (m_earliestDay == day)
        return;
    m_earliestDay = day;
    emit earliestDayChanged();
    rebuild();
}

void TableCalendarController::setEarliestDay(const QDateTime &day)
{
    setEarliestDay(normalizeDate(day));
}

void TableCalendarController::setLatestDay(QDate day)
{
    if (m_latestDay == day)
        return;
    m_latestDay = day;
    emit latestDayChanged();
    rebuild();
}

void TableCalendarController::setLatestDay(const QDateTime &day)
{
    setLatestDay(normalizeDate(day));
}

void TableCalendarController::setFocusedDay(QDate day)
{
    // Compared with the last value set, not the current focus: after setting March 1 and turning
    // the page to March 8, setting March 1 again changes nothing.
    if (m_focusedDayInput == day)
        return;
    m_focusedDayInput = day;
    emit focusedDayChanged();
    setCurrentFocusedDay(day);
    rebuild();
}

void TableCalendarController::setFocusedDay(const QDateTime &day)
{
    setFocusedDay(normalizeDate(day));
}

void TableCalendarController::setSelectedDay(QDate day)
{
    if (m_selectedDay == day)
        return;
    m_selectedDay = day;
    emit selectedDayChanged();
    rebuild();
}

void TableCalendarController::setPageController(CalendarPageController *controller)
{
    if (_pageController == controller)
        return;
    _pageController = controller;
    emit pageControllerChanged();
}

bool TableCalendarController::_isDayDisabled(QDate day) const
{
    // An invalid QDate sorts before every valid one, so an invalid latest day disables every valid
    // day, while an invalid earliest day excludes none.
    return day < m_earliestDay || day > m_latestDay;
}

bool TableCalendarController::_isWeekend(QDate day)
{
    const int weekday = day.dayOfWeek();
    // Saturday is 6 and Sunday 7; an invalid day gives 0 and is no weekend.
    return weekday == 6 || weekday == 7;
}

bool TableCalendarController::isDaySelected(QDate day) const
{
    // isSameDay() is false for invalid dates, so with no selection even an invalid day is not
    // selected.
    return isSameDay(m_selectedDay, day);
}

bool TableCalendarController::isToday(QDate day) const
{
    return isSameDay(day, m_today);
}

void TableCalendarController::_onDayTapped(QDate day)
{
    if (!day.isValid() || _isDayDisabled(day))
        return;
    // Moves the focus first, so dayPicked carries the tapped day as the focus instead of the
    // previous one.
    _updateFocusOnTap(day);
    emit dayPicked(day, _focusedDay);
}

void TableCalendarController::_onDayLongPressed(QDate day)
{
    // A long press neither selects, nor focuses, nor reports.
    Q_UNUSED(day);
}

void TableCalendarController::_onLeftChevronTap()
{
    if (_pageController)
        _pageController->previousPage(pageAnimationDuration());
}

void TableCalendarController::_onRightChevronTap()
{
    if (_pageController)
        _pageController->nextPage(pageAnimationDuration());
}

void TableCalendarController::_swipeCalendarFormat(int direction)
{
    // Week is the only format: a vertical swipe has nothing to switch to.
    Q_UNUSED(direction);
}

void TableCalendarController::_onPageTurned(QDate focusedDay)
{
    // Leaves m_focusedDayInput untouched; pageTurned is emitted even if the focus was already on
    // this day.
    setCurrentFocusedDay(focusedDay);
    emit pageTurned(focusedDay);
}

void TableCalendarController::_updateFocusOnTap(QDate day)
{
    setCurrentFocusedDay(day);
}

void TableCalendarController::setCurrentFocusedDay(QDate day)
{
    if (_focusedDay == day)
        return;
    _focusedDay = day;
    emit currentFocusedDayChanged();
}

void TableCalendarController::rebuild()
{
    const QDateTime now = CalendarClock::now();
    // Compares the whole date-time, so todayChanged can fire within the same day, although
    // isToday() looks at the date only.
    if (now != m_today) {
        // Stored before the signal, because DayCellFlags::refresh() calls isToday() in response to
        // it.
        m_today = now;
        emit todayChanged();
    }
    // Each rebuild returns to single-day picking and drops the range start.
    _rangeSelectionMode = RangeSelectionMode::toggledOff;
    m_rangeStart = QDate();
}

void DayCellFlags::setCalendar(TableCalendarController *calendar)
{
    if (m_calendar == calendar)
        return;
    if (m_calendar)
        disconnect(m_calendar, nullptr, this, nullptr);
    m_calendar = calendar;
    if (calendar) {
        // These signals cover what the calendar-based flags read: today, the selected day and the
        // two range ends. Focus is absent because outside uses this cell's own focused day.
        connect(calendar, &TableCalendarController::todayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarController::selectedDayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarController::earliestDayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarController::latestDayChanged, this, &DayCellFlags::refresh);
    }
    emit calendarChanged();
    refresh();
}

void DayCellFlags::setDay(QDate day)
{
    if (m_day == day)
        return;
    m_day = day;
    emit dayChanged();
    refresh();
}

void DayCellFlags::setFocusedDay(QDate day)
{
    if (m_focusedDay == day)
        return;
    m_focusedDay = day;
    emit focusedDayChanged();
    refresh();
}

void DayCellFlags::refresh()
{
    const bool valid = m_calendar && m_day.isValid();
    const bool today = valid && m_calendar->isToday(m_day);
    const bool selected = valid && m_calendar->isDaySelected(m_day);
    const bool disabled = valid && m_calendar->_isDayDisabled(m_day);
    const bool weekend = m_day.isValid() && TableCalendarController::_isWeekend(m_day);
    const bool outside = m_day.isValid() && m_focusedDay.isValid() && m_day.month() != m_focusedDay.month();
    if (today == m_today && selected == m_selected && disabled == m_disabled && weekend == m_weekend &&
        outside == m_outside)
        return;
    m_today = today;
    m_selected = selected;
    m_disabled = disabled;
    m_weekend = weekend;
    m_outside = outside;
    emit flagsChanged();
}

} // namespace orvane
