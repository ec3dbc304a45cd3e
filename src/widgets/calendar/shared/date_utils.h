#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

namespace orvane {

// A calendar day is a QDate: a date-only value with no time of day and no zone. Where a
// date-time is needed (formatting, reporting) it stands for 00:00 UTC of that day.

enum class StartingDayOfWeek { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

// First and last day of a span of days, both included.
struct DayRange {
    QDate start;
    QDate end;
    friend bool operator==(const DayRange &a, const DayRange &b)
    {
        return a.start == b.start && a.end == b.end;
    }
};

// False when either value is absent (invalid); otherwise compares year, month and day, each
// value read in its own zone, so a local 23:59 and 00:00 UTC of the same date are the same day.
[[nodiscard]] bool isSameDay(const QDateTime &a, const QDateTime &b);
[[nodiscard]] bool isSameDay(QDate a, QDate b);
[[nodiscard]] bool isSameDay(QDate a, const QDateTime &b);

// The date of `d` in its own zone, without the time of day (invalid stays invalid).
[[nodiscard]] QDate normalizeDate(const QDateTime &d);

// The date-time at 00:00 UTC that a date-only value stands for.
[[nodiscard]] QDateTime toUtcMidnight(QDate day);

// Monday 1 … Sunday 7.
[[nodiscard]] int getWeekdayNumber(StartingDayOfWeek start);

// Builds a day from numbers that may be out of range, rolling over like the UTC date
// constructor: day 0 is the last day of the previous month, month 13 is January of the next year.
[[nodiscard]] QDate makeDay(int year, int month, int day);

// The day `n` days after `day` (before it when negative), built as (year, month, day + n).
[[nodiscard]] QDate shiftDays(QDate day, int n);

// `day` moved into [first, last]: to `first` when before it, else to `last` when after it.
[[nodiscard]] QDate clampDay(QDate day, QDate first, QDate last);

// Week arithmetic for a given starting day.
[[nodiscard]] int daysBeforeInWeek(QDate day, StartingDayOfWeek start);
[[nodiscard]] QDate firstDayOfWeek(QDate day, StartingDayOfWeek start);
// Whole weeks from the first day of `first`'s week to `last`, rounded down.
[[nodiscard]] int weekCount(QDate first, QDate last, StartingDayOfWeek start);

} // namespace orvane
