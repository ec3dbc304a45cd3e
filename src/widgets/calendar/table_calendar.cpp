#include "widgets/calendar/table_calendar.h"

#include "widgets/calendar/shared/calendar_clock.h"
#include "widgets/calendar/shared/date_utils.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

namespace orvane {

TableCalendarState::TableCalendarState(QObject *parent) : QObject(parent), m_today(CalendarClock::now()) {}

void TableCalendarState::setEarliestDay(QDate day)
{
    if (m_earliestDay == day)
        return;
    m_earliestDay = day;
    emit earliestDayChanged();
    rebuild();
}

void TableCalendarState::setEarliestDay(const QDateTime &day)
{
    setEarliestDay(normalizeDate(day));
}

void TableCalendarState::setLatestDay(QDate day)
{
    if (m_latestDay == day)
        return;
    m_latestDay = day;
    emit latestDayChanged();
    rebuild();
}

void TableCalendarState::setLatestDay(const QDateTime &day)
{
    setLatestDay(normalizeDate(day));
}

void TableCalendarState::setFocusedDay(QDate day)
{
    if (m_focusedDayInput == day)
        return;
    m_focusedDayInput = day;
    emit focusedDayChanged();
    setCurrentFocusedDay(day);
    rebuild();
}

void TableCalendarState::setFocusedDay(const QDateTime &day)
{
    setFocusedDay(normalizeDate(day));
}

void TableCalendarState::setSelectedDay(QDate day)
{
    if (m_selectedDay == day)
        return;
    m_selectedDay = day;
    emit selectedDayChanged();
    rebuild();
}

void TableCalendarState::setPageController(CalendarPageController *controller)
{
    if (_pageController == controller)
        return;
    _pageController = controller;
    emit pageControllerChanged();
}

bool TableCalendarState::_isDayDisabled(QDate day) const
{
    return day < m_earliestDay || day > m_latestDay;
}

bool TableCalendarState::_isWeekend(QDate day)
{
    const int weekday = day.dayOfWeek();
    return weekday == 6 || weekday == 7;
}

bool TableCalendarState::isDaySelected(QDate day) const
{
    return isSameDay(m_selectedDay, day);
}

bool TableCalendarState::isToday(QDate day) const
{
    return isSameDay(day, m_today);
}

void TableCalendarState::_onDayTapped(QDate day)
{
    if (!day.isValid() || _isDayDisabled(day))
        return;
    _updateFocusOnTap(day);
    emit dayPicked(day, _focusedDay);
}

void TableCalendarState::_onDayLongPressed(QDate day)
{
    // A long press neither selects, nor focuses, nor reports.
    Q_UNUSED(day);
}

void TableCalendarState::_onLeftChevronTap()
{
    if (_pageController)
        _pageController->previousPage(pageAnimationDuration());
}

void TableCalendarState::_onRightChevronTap()
{
    if (_pageController)
        _pageController->nextPage(pageAnimationDuration());
}

void TableCalendarState::_swipeCalendarFormat(int direction)
{
    // Week is the only format: a vertical swipe has nothing to switch to.
    Q_UNUSED(direction);
}

void TableCalendarState::_onPageTurned(QDate focusedDay)
{
    setCurrentFocusedDay(focusedDay);
    emit pageTurned(focusedDay);
}

void TableCalendarState::_updateFocusOnTap(QDate day)
{
    setCurrentFocusedDay(day);
}

void TableCalendarState::setCurrentFocusedDay(QDate day)
{
    if (_focusedDay == day)
        return;
    _focusedDay = day;
    emit currentFocusedDayChanged();
}

void TableCalendarState::rebuild()
{
    const QDateTime now = CalendarClock::now();
    if (now != m_today) {
        m_today = now;
        emit todayChanged();
    }
    _rangeSelectionMode = RangeSelectionMode::toggledOff;
    m_rangeStart = QDate();
}

void DayCellFlags::setCalendar(TableCalendarState *calendar)
{
    if (m_calendar == calendar)
        return;
    if (m_calendar)
        disconnect(m_calendar, nullptr, this, nullptr);
    m_calendar = calendar;
    if (calendar) {
        connect(calendar, &TableCalendarState::todayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarState::selectedDayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarState::earliestDayChanged, this, &DayCellFlags::refresh);
        connect(calendar, &TableCalendarState::latestDayChanged, this, &DayCellFlags::refresh);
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
    const bool weekend = m_day.isValid() && TableCalendarState::_isWeekend(m_day);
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
