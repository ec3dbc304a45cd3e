/*
 * Does the calendar's day arithmetic on plain QDate values, so no clock change affects day counts.
 * The week functions build on daysBeforeInWeek(), which needs floored division because weekday
 * differences can be negative.
 */
#include "widgets/calendar/shared/date_utils.h"

#include <QTimeZone>

namespace orvane {

namespace {

// Division rounding towards minus infinity, for negative spans too.
int floorDiv(qint64 a, int b)
{
    // C++ division truncates towards zero: -1 / 12 gives 0 with remainder -1, and the correction
    // below makes it -1.
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return static_cast<int>(q);
}

int floorMod(int a, int b)
{
    return a - floorDiv(a, b) * b;
}

} // namespace

bool isSameDay(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    return a.date() == b.date();
}

bool isSameDay(QDate a, QDate b)
{
    return a.isValid() && b.isValid() && a == b;
}

bool isSameDay(QDate a, const QDateTime &b)
{
    return a.isValid() && b.isValid() && a == b.date();
}

QDate normalizeDate(const QDateTime &d)
{
    return d.isValid() ? d.date() : QDate();
}

QDateTime toUtcMidnight(QDate day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

int getWeekdayNumber(StartingDayOfWeek start)
{
    // Matches QDate::dayOfWeek(), so it depends on monday being the first enumerator.
    return static_cast<int>(start) + 1;
}

QDate makeDay(int year, int month, int day)
{
    const int monthIndex = month - 1;
    // Month 0 of 2027 has index -1, giving year 2026 and month 12.
    const int y = year + floorDiv(monthIndex, 12);
    const int m = floorMod(monthIndex, 12) + 1;
    return QDate(y, m, 1).addDays(day - 1);
}

QDate shiftDays(QDate day, int n)
{
    if (!day.isValid())
        return day;
    return makeDay(day.year(), day.month(), day.day() + n);
}

QDate clampDay(QDate day, QDate first, QDate last)
{
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

int daysBeforeInWeek(QDate day, StartingDayOfWeek start)
{
    // For a Monday with weeks starting on Sunday, 1 - 7 is -6, which wraps to 1.
    return floorMod(day.dayOfWeek() - getWeekdayNumber(start), 7);
}

QDate firstDayOfWeek(QDate day, StartingDayOfWeek start)
{
    return shiftDays(day, -daysBeforeInWeek(day, start));
}

int weekCount(QDate first, QDate last, StartingDayOfWeek start)
{
    // With Monday weeks, March 3 to March 15, 2027 counts from March 1: 14 days, so 2.
    return floorDiv(firstDayOfWeek(first, start).daysTo(last), 7);
}

} // namespace orvane
