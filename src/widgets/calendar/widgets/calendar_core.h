#pragma once

#include "widgets/calendar/customization/calendar_format.h"
#include "widgets/calendar/shared/date_utils.h"

#include <QDate>
#include <QList>

namespace orvane {

// The paging geometry of the week pager: which week each page shows, how many pages there
// are, which day is focused on each page and how high the rows are. Page 0 shows the week of
// `earliestDay`; the last page shows the week of `latestDay`. Pure: reads only its inputs.
class CalendarCore {
public:
    static constexpr int kDaysPerWeek = 7;
    static constexpr double kRowHeight = 52;
    static constexpr double kDaysOfWeekHeight = 16;

    QDate earliestDay;
    QDate latestDay;
    QDate focusedDay;
    int previousIndex = 0;
    StartingDayOfWeek startingDay = StartingDayOfWeek::sunday;
    CalendarFormat format = CalendarFormat::week;

    [[nodiscard]] int _getDaysBefore(QDate day) const;
    [[nodiscard]] QDate _firstDayOfWeek(QDate day) const;
    // From the first day of `day`'s week to the same weekday a week later.
    [[nodiscard]] DayRange _daysInWeek(QDate day) const;
    [[nodiscard]] DayRange _getVisibleRange(QDate day) const;
    [[nodiscard]] QList<QDate> _daysInRange(QDate first, QDate last) const;
    [[nodiscard]] int _getWeekCount(QDate first, QDate last) const;
    [[nodiscard]] int _getPageCount(QDate first, QDate last) const;
    [[nodiscard]] QDate _getBaseDay(int pageIndex) const;
    [[nodiscard]] QDate _getFocusedDay(QDate previousFocused, int pageIndex) const;
    [[nodiscard]] int _getRowCount(QDate day) const;

    // Pages between the bounds.
    [[nodiscard]] int pageCount() const;
    // The days a page lays out: Sunday to the next Sunday, of which rows of 7 are shown.
    [[nodiscard]] QList<QDate> visibleDays(int pageIndex) const;
    // Rows a page makes of its visible days: whole rows of 7.
    [[nodiscard]] int rowsOnPage(int pageIndex) const;
    // The focused day that the cells of a page are built with.
    [[nodiscard]] QDate pageFocusedDay(int pageIndex) const { return _getFocusedDay(focusedDay, pageIndex); }
    // Height of a row of days: shares a bounded height (less the weekday row) among the rows,
    // else the fixed row height. A non-finite or negative height counts as unbounded.
    [[nodiscard]] double rowHeight(double boundedHeight, int pageIndex) const;
};

} // namespace orvane
