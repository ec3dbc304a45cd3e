/*
 * Turns a screen's inputs, day taps and page turns into the calendar's state and signals. The day
 * the screen gave (m_focusedDayInput) is kept apart from the calendar's own (_focusedDay), which
 * taps and page turns move without touching the input. New inputs end in rebuild, which takes
 * today again and clears the range state. A tap only reports the picked day; the selection changes
 * when the screen sets it.
 */
#include "widgets/calendar/table_calendar_controller.h"

#include "widgets/calendar/shared/calendar_clock.h"
#include "widgets/calendar/shared/date_utils.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

namespace orvane {

TableCalendarController::TableCalendarController(QObject *parent)
    : QObject(parent), m_today(CalendarClock::now())
{
}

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

// Given the 10th, then a tap on the 17th, then the 10th again, the input is unchanged and
// focusedDayChanged stays silent, yet _focusedDay returns to the 10th. rebuild runs even when
// nothing differs, and rebuildWith relies on that to refresh today.
void TableCalendarController::setFocusedDay(QDate day)
{
    if (m_focusedDayInput != day) {
        m_focusedDayInput = day;
        emit focusedDayChanged();
    }
    // Compared with the calendar's own focused day, not with the last input.
    if (_focusedDay != day)
        setCurrentFocusedDay(day);
    rebuild();
}

QDate TableCalendarController::localDate(const QDateTime &day)
{
    // Converted before the date is cut off: 23:30 UTC on the 4th is 01:30 on the 5th at UTC+2. An
    // invalid input gives an invalid day, which as a selection means none.
    return day.isValid() ? day.toLocalTime().date() : QDate();
}

void TableCalendarController::rebuildWith(const QDateTime &focusedDay)
{
    setFocusedDay(localDate(focusedDay));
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
    // Both bounds are themselves enabled days.
    return day < m_earliestDay || day > m_latestDay;
}

bool TableCalendarController::_isWeekend(QDate day)
{
    // Qt numbers Saturday 6 and Sunday 7; an invalid day gives 0 and is no weekend.
    const int weekday = day.dayOfWeek();
    return weekday == 6 || weekday == 7;
}

bool TableCalendarController::isDaySelected(QDate day) const
{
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
    // Focus moves before the signals go out, so listeners reading currentFocusedDay already see
    // the tapped day.
    _updateFocusOnTap(day);
    emit dayPicked(day, _focusedDay);
    emit localDayPicked(day.startOfDay(), _focusedDay.startOfDay());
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
    setCurrentFocusedDay(focusedDay);
    emit pageTurned(focusedDay);
    emit localPageTurned(focusedDay.startOfDay());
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

void TableCalendarController::takeToday()
{
    const QDateTime now = CalendarClock::now();
    // Compares the full date-time, so todayChanged can fire within the same day.
    if (now != m_today) {
        m_today = now;
        emit todayChanged();
    }
}

void TableCalendarController::rebuild()
{
    takeToday();
    _rangeSelectionMode = RangeSelectionMode::toggledOff;
    m_rangeStart = QDate();
}

} // namespace orvane
