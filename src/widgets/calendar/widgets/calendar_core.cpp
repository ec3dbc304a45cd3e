/*
 * Works out the week pager's layout from the bounds, the focused day and the page it belongs to. A
 * page index becomes a base day, the base day a week, and the week a list of days and rows.
 */
#include "widgets/calendar/widgets/calendar_core.h"

#include <cmath>

namespace orvane {

int CalendarCore::_getDaysBefore(QDate day) const
{
    return daysBeforeInWeek(day, startingDay);
}

QDate CalendarCore::_firstDayOfWeek(QDate day) const
{
    return shiftDays(day, -_getDaysBefore(day));
}

DayRange CalendarCore::_daysInWeek(QDate day) const
{
    const QDate first = _firstDayOfWeek(day);
    return {first, shiftDays(first, kDaysPerWeek)};
}

DayRange CalendarCore::_getVisibleRange(QDate day) const
{
    switch (format) {
    case CalendarFormat::week:
        break;
    }
    return _daysInWeek(day);
}

QList<QDate> CalendarCore::_daysInRange(QDate first, QDate last) const
{
    QList<QDate> days;
    // Both ends count, so a range from _daysInWeek gives 8 days; rowsOnPage divides 8 by 7 and
    // still gets one row.
    const qint64 count = first.daysTo(last) + 1;
    if (count <= 0)
        return days;
    days.reserve(static_cast<qsizetype>(count));
    for (int i = 0; i < count; ++i)
        days.append(shiftDays(first, i));
    return days;
}

int CalendarCore::_getWeekCount(QDate first, QDate last) const
{
    return weekCount(first, last, startingDay);
}

int CalendarCore::_getPageCount(QDate first, QDate last) const
{
    return _getWeekCount(first, last) + 1;
}

QDate CalendarCore::_getBaseDay(int pageIndex) const
{
    // With bounds Wednesday 3 and Tuesday 16 January 2024, page 2 starts from the 17th and is
    // pulled back to the 16th, still in the same week.
    return clampDay(shiftDays(earliestDay, 7 * pageIndex), earliestDay, latestDay);
}

QDate CalendarCore::_getFocusedDay(QDate previousFocused, int pageIndex) const
{
    if (pageIndex == previousIndex)
        return previousFocused;
    // With previousIndex 2, page 4 moves the day 14 days on and page 1 moves it 7 back, held
    // within the bounds.
    return clampDay(shiftDays(previousFocused, 7 * (pageIndex - previousIndex)), earliestDay, latestDay);
}

int CalendarCore::_getRowCount(QDate day) const
{
    Q_UNUSED(day);
    return 1;
}

int CalendarCore::pageCount() const
{
    if (!earliestDay.isValid() || !latestDay.isValid())
        return 0;
    return qMax(0, _getPageCount(earliestDay, latestDay));
}

QList<QDate> CalendarCore::visibleDays(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= pageCount())
        return {};
    const DayRange range = _getVisibleRange(_getBaseDay(pageIndex));
    return _daysInRange(range.start, range.end);
}

int CalendarCore::rowsOnPage(int pageIndex) const
{
    return static_cast<int>(visibleDays(pageIndex).size() / kDaysPerWeek);
}

double CalendarCore::rowHeight(double boundedHeight, int pageIndex) const
{
    if (!std::isfinite(boundedHeight) || boundedHeight < 0)
        return kRowHeight;
    const int rows = _getRowCount(_getBaseDay(pageIndex));
    // A bounded height of 120 leaves 104 for the single row; one below 16 gives 0, not a negative
    // height.
    return qMax(0.0, boundedHeight - kDaysOfWeekHeight) / rows;
}

} // namespace orvane
