/*
 * Works out a day cell's flags from its calendar, day and focused day. Each setter skips an equal
 * value, stores the new one, announces it and then calls refresh(), which also runs on four
 * calendar signals.
 */
#include "widgets/calendar/day_cell_flags.h"

namespace orvane {

void DayCellFlags::setCalendar(TableCalendarController *calendar)
{
    if (m_calendar == calendar)
        return;
    // Cuts the old calendar's connections, which would otherwise keep refreshing this cell.
    if (m_calendar)
        disconnect(m_calendar, nullptr, this, nullptr);
    m_calendar = calendar;
    if (calendar) {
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
    // Compares the month number only, so March 2027 and March 2028 count as the same month;
    // without a valid focused day the cell is not outside.
    const bool outside = m_day.isValid() && m_focusedDay.isValid() && m_day.month() != m_focusedDay.month();
    if (today == m_today && selected == m_selected && disabled == m_disabled && weekend == m_weekend &&
        outside == m_outside)
        return;
    // All five are stored before the one signal, so a handler reads a consistent set.
    m_today = today;
    m_selected = selected;
    m_disabled = disabled;
    m_weekend = weekend;
    m_outside = outside;
    emit flagsChanged();
}

} // namespace orvane
