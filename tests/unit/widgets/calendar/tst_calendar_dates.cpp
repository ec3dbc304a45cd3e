/*
 * Tests the date arithmetic under the calendar: comparing and normalising days, carrying odd month
 * and day numbers over, and mapping days to week pages and back. Weeks run from Sunday to
 * Saturday, and pages are counted from the week that holds the earliest day. A time is turned into
 * a day in its own zone, and from there on the arithmetic works on plain dates. Several helpers
 * exist on both the core and the base controller, and these are checked for the same answer,
 * because a difference would make the two disagree about which page a day is on.
 */
#include "widgets/calendar/calendar_swipe_detector.h"
#include "widgets/calendar/shared/date_utils.h"
#include "widgets/calendar/table_calendar_base_controller.h"
#include "widgets/calendar/widgets/calendar_core.h"

#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace orvane;

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// Builds a time with a fixed offset from UTC in seconds, so 9 * 3600 is UTC+9. The result does not
// depend on the zone of the machine.
QDateTime at(QDate date, int h, int min, int offsetSeconds)
{
    return QDateTime(date, QTime(h, min), QTimeZone(offsetSeconds));
}

// The booking range of the app with today on Monday 14 December 2026.
CalendarCore bookingRange()
{
    CalendarCore core;
    core.earliestDay = d(2026, 9, 14);
    core.latestDay = d(2027, 3, 14);
    core.focusedDay = d(2026, 12, 14);
    // This has to be the page of focusedDay, because page turns are measured from it. From Sunday
    // 13 September to 14 December are 92 days, and 92 / 7 gives 13 whole weeks.
    core.previousIndex = 13;
    return core;
}

} // namespace

class TstCalendarDates : public QObject {
    Q_OBJECT
private slots:
    void isSameDay_data();
    void isSameDay();
    void isSameDayOnDates();
    void normalizeDate_data();
    void normalizeDate();
    void getWeekdayNumber_data();
    void getWeekdayNumber();
    void makeDayRollsOver_data();
    void makeDayRollsOver();
    void weekOfADay_data();
    void weekOfADay();
    void weekCount_data();
    void weekCount();
    void workedExample();
    void pages_data();
    void pages();
    void daysInRange_data();
    void daysInRange();
    void focusedDayForPage_data();
    void focusedDayForPage();
    void rowHeight_data();
    void rowHeight();
};

void TstCalendarDates::isSameDay_data()
{
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<bool>("expected");

    const QDateTime utcMidnight = toUtcMidnight(d(2026, 12, 14));
    // An absent time equals nothing, not even another absent one, so two unset days never count as
    // the same day.
    QTest::newRow("first absent") << QDateTime() << utcMidnight << false;
    QTest::newRow("second absent") << utcMidnight << QDateTime() << false;
    QTest::newRow("both absent") << QDateTime() << QDateTime() << false;
    // 23:59 at UTC-5 is 04:59 on the 15th in UTC, yet it counts as the 14th.
    QTest::newRow("UTC midnight, local 23:59 west of UTC")
        << utcMidnight << at(d(2026, 12, 14), 23, 59, -5 * 3600) << true;
    QTest::newRow("UTC midnight, local 23:59 east of UTC")
        << utcMidnight << at(d(2026, 12, 14), 23, 59, 9 * 3600) << true;
    QTest::newRow("next day") << utcMidnight << toUtcMidnight(d(2026, 12, 15)) << false;
    // 01:00 on the 15th at UTC+2 is 23:00 on the 14th in UTC: each value is read in its own zone.
    QTest::newRow("own zone, not the instant") << utcMidnight << at(d(2026, 12, 15), 1, 0, 2 * 3600) << false;
    QTest::newRow("same date, other year") << utcMidnight << toUtcMidnight(d(2027, 12, 14)) << false;
}

void TstCalendarDates::isSameDay()
{
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(bool, expected);
    // The test slot has the same name and hides the free function, hence the qualified call. Both
    // argument orders are tried because the answer must not depend on which side is absent or in
    // another zone.
    QCOMPARE(orvane::isSameDay(a, b), expected);
    QCOMPARE(orvane::isSameDay(b, a), expected);
}

void TstCalendarDates::isSameDayOnDates()
{
    QVERIFY(orvane::isSameDay(d(2026, 12, 14), d(2026, 12, 14)));
    QVERIFY(!orvane::isSameDay(d(2026, 12, 14), QDate()));
    QVERIFY(!orvane::isSameDay(QDate(), QDate()));
    // This form compares a plain day with a time: 23:59 at UTC-8 is 07:59 on the 15th in UTC and
    // still matches the 14th.
    QVERIFY(orvane::isSameDay(d(2026, 12, 14), at(d(2026, 12, 14), 23, 59, -8 * 3600)));
    QVERIFY(!orvane::isSameDay(d(2026, 12, 14), QDateTime()));
}

void TstCalendarDates::normalizeDate_data()
{
    QTest::addColumn<QDateTime>("input");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("local 23:30") << QDateTime(d(2026, 12, 14), QTime(23, 30)) << d(2026, 12, 14);
    QTest::newRow("23:30 west of UTC") << at(d(2026, 12, 14), 23, 30, -5 * 3600) << d(2026, 12, 14);
    QTest::newRow("00:30 east of UTC") << at(d(2026, 12, 15), 0, 30, 10 * 3600) << d(2026, 12, 15);
    QTest::newRow("UTC midnight") << toUtcMidnight(d(2027, 3, 1)) << d(2027, 3, 1);
    QTest::newRow("absent") << QDateTime() << QDate();
}

void TstCalendarDates::normalizeDate()
{
    QFETCH(QDateTime, input);
    QFETCH(QDate, expected);
    QCOMPARE(orvane::normalizeDate(input), expected);
    // An absent input ends with the invalid date checked above; only a real day has a UTC midnight
    // to compare.
    if (expected.isValid())
        QCOMPARE(toUtcMidnight(orvane::normalizeDate(input)),
                 QDateTime(expected, QTime(0, 0), QTimeZone::utc()));
}

void TstCalendarDates::getWeekdayNumber_data()
{
    QTest::addColumn<StartingDayOfWeek>("start");
    QTest::addColumn<int>("expected");
    // The numbers are those of QDate::dayOfWeek(), Monday 1 to Sunday 7, so the two can be used
    // together without conversion.
    QTest::newRow("monday") << StartingDayOfWeek::monday << 1;
    QTest::newRow("tuesday") << StartingDayOfWeek::tuesday << 2;
    QTest::newRow("wednesday") << StartingDayOfWeek::wednesday << 3;
    QTest::newRow("thursday") << StartingDayOfWeek::thursday << 4;
    QTest::newRow("friday") << StartingDayOfWeek::friday << 5;
    QTest::newRow("saturday") << StartingDayOfWeek::saturday << 6;
    QTest::newRow("sunday") << StartingDayOfWeek::sunday << 7;
}

void TstCalendarDates::getWeekdayNumber()
{
    QFETCH(StartingDayOfWeek, start);
    QFETCH(int, expected);
    QCOMPARE(orvane::getWeekdayNumber(start), expected);
}

void TstCalendarDates::makeDayRollsOver_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("expected");

    // The month is settled first, then the day is counted from the first of that month. Day 0 is
    // thus the last day of the month before, and 31 February 2027 is 1 February plus 30 days, 3
    // March. Clamping to the length of the month, as QDate::addMonths() does, would give 28
    // February.
    QTest::newRow("day 0") << 2027 << 3 << 0 << d(2027, 2, 28);
    QTest::newRow("day 0 of a leap March") << 2028 << 3 << 0 << d(2028, 2, 29);
    QTest::newRow("day 35 of January") << 2027 << 1 << 35 << d(2027, 2, 4);
    QTest::newRow("month 13") << 2026 << 13 << 14 << d(2027, 1, 14);
    // Months below 1 have to take the year down with them. For month -2, (-2 - 1) / 12 is 0 in
    // C++, so plain integer division would stay in 2027 instead of reaching October 2026.
    QTest::newRow("month 0") << 2027 << 0 << 14 << d(2026, 12, 14);
    QTest::newRow("month -2") << 2027 << -2 << 14 << d(2026, 10, 14);
    QTest::newRow("month 15, day 31") << 2026 << 15 << 31 << d(2027, 3, 31);
    QTest::newRow("31 February") << 2027 << 2 << 31 << d(2027, 3, 3);
    QTest::newRow("31 February, leap year") << 2028 << 2 << 31 << d(2028, 3, 2);
    // 1 January is day 1, so day -1 lies two days before it, on 30 December.
    QTest::newRow("negative day") << 2027 << 1 << -1 << d(2026, 12, 30);
    QTest::newRow("in range") << 2026 << 12 << 14 << d(2026, 12, 14);
}

void TstCalendarDates::makeDayRollsOver()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, expected);
    QCOMPARE(makeDay(year, month, day), expected);
}

void TstCalendarDates::weekOfADay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<QDate>("firstOfWeek");

    // The distance back to Sunday equals dayOfWeek() modulo 7: Sunday is 7 and gives 0, Monday 1
    // gives 1, Saturday 6 gives 6.
    QTest::newRow("Sunday") << d(2026, 12, 13) << 0 << d(2026, 12, 13);
    QTest::newRow("Monday") << d(2026, 12, 14) << 1 << d(2026, 12, 13);
    QTest::newRow("Wednesday") << d(2026, 12, 16) << 3 << d(2026, 12, 13);
    QTest::newRow("Saturday") << d(2026, 12, 19) << 6 << d(2026, 12, 13);
    QTest::newRow("Friday 1 January") << d(2027, 1, 1) << 5 << d(2026, 12, 27);
    QTest::newRow("Tuesday 2 March") << d(2027, 3, 2) << 2 << d(2027, 2, 28);
}

void TstCalendarDates::weekOfADay()
{
    QFETCH(QDate, day);
    QFETCH(int, daysBefore);
    QFETCH(QDate, firstOfWeek);

    const CalendarCore core = bookingRange();
    // A base controller without any inputs is enough, so these helpers must not depend on its
    // range.
    TableCalendarBaseController base;
    QCOMPARE(core._getDaysBefore(day), daysBefore);
    QCOMPARE(base._getDaysBefore(day), daysBefore);
    QCOMPARE(core._firstDayOfWeek(day), firstOfWeek);
    QCOMPARE(base._firstDayOfWeek(day), firstOfWeek);
    // The range ends on the following Sunday, 7 days on, and not on Saturday. That Sunday is also
    // the last entry of visibleDays().
    QCOMPARE(core._daysInWeek(day), (DayRange{firstOfWeek, firstOfWeek.addDays(7)}));
    QCOMPARE(core._getVisibleRange(day), core._daysInWeek(day));
}

void TstCalendarDates::weekCount_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("weeks");

    // Whole weeks are counted from the Sunday of the first day's week. 14 to 19 December stays
    // inside one week and gives 0, while 19 to 20 December is a single day but reaches the next
    // Sunday and gives 1.
    QTest::newRow("booking range") << d(2026, 9, 14) << d(2027, 3, 14) << 26;
    QTest::newRow("same week") << d(2026, 12, 14) << d(2026, 12, 19) << 0;
    QTest::newRow("Saturday to next Sunday") << d(2026, 12, 19) << d(2026, 12, 20) << 1;
    QTest::newRow("today's page") << d(2026, 9, 14) << d(2026, 12, 14) << 13;
    // 10 December lies 3 days before Sunday 13 December. The result is rounded down to -1, where
    // -3 / 7 in C++ would give 0 and look like the same week.
    QTest::newRow("last before the first week") << d(2026, 12, 14) << d(2026, 12, 10) << -1;
}

void TstCalendarDates::weekCount()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, weeks);

    const CalendarCore core = bookingRange();
    TableCalendarBaseController base;
    QCOMPARE(core._getWeekCount(first, last), weeks);
    QCOMPARE(base._getWeekCount(first, last), weeks);
    QCOMPARE(base._calculateFocusedPage(first, last), weeks);
    // The first week is a page too, so 26 weeks make 27 pages, and the row with -1 weeks has 0
    // pages.
    QCOMPARE(core._getPageCount(first, last), weeks + 1);
}

void TstCalendarDates::workedExample()
{
    const CalendarCore core = bookingRange();
    QCOMPARE(core._firstDayOfWeek(core.earliestDay), d(2026, 9, 13));
    // 182 days are exactly 26 weeks, because 14 March 2027 is itself a Sunday. The last page thus
    // starts with the latest day and shows six days after it.
    QCOMPARE(d(2026, 9, 13).daysTo(core.latestDay), 182);
    QCOMPARE(core._getWeekCount(core.earliestDay, core.latestDay), 26);
    QCOMPARE(core.pageCount(), 27);

    TableCalendarBaseController base;
    QCOMPARE(base._calculateFocusedPage(core.earliestDay, d(2026, 12, 14)), 13);
    // One week row of 52 and the weekday row of 16 make 68.
    QCOMPARE(TableCalendarBaseController::_getPageHeight(core._getRowCount(core.focusedDay)), 68.0);

    // Raw, the base day of the last page would be 15 March, after the latest day.
    QCOMPARE(shiftDays(core.earliestDay, 7 * 26), d(2027, 3, 15));
    QCOMPARE(core._getBaseDay(26), d(2027, 3, 14));
    // The last index is 26, so page 27 gives an empty list and not a week beyond the range.
    QVERIFY(core.visibleDays(27).isEmpty());
}

void TstCalendarDates::pages_data()
{
    QTest::addColumn<QDate>("earliest");
    QTest::addColumn<QDate>("latest");
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("baseDay");
    QTest::addColumn<QDate>("sunday");
    QTest::addColumn<int>("pageCount");

    const QDate first = d(2026, 9, 14);
    const QDate last = d(2027, 3, 14);
    QTest::newRow("page 0") << first << last << 0 << first << d(2026, 9, 13) << 27;
    // The base day keeps the weekday of the earliest day and moves 7 days per page: 14 September
    // plus 13 * 7 = 91 days is 14 December. The next column is the Sunday that opens the week of
    // that day.
    QTest::newRow("today's week") << first << last << 13 << d(2026, 12, 14) << d(2026, 12, 13) << 27;
    QTest::newRow("week of 27 December") << first << last << 15 << d(2026, 12, 28) << d(2026, 12, 27) << 27;
    QTest::newRow("rolls into January") << first << last << 16 << d(2027, 1, 4) << d(2027, 1, 3) << 27;
    // Clamping moves the base day from Monday 15 March to Sunday 14 March, which is in the same
    // week, so the page still shows the right days.
    QTest::newRow("last page, clamped") << first << last << 26 << last << d(2027, 3, 14) << 27;
    // The earliest day closes its week, but that week still is page 0. From Sunday 13 December to
    // 31 January are 49 days, 7 weeks, hence 8 pages.
    QTest::newRow("earliest on a Saturday")
        << d(2026, 12, 19) << d(2027, 1, 31) << 0 << d(2026, 12, 19) << d(2026, 12, 13) << 8;
    QTest::newRow("bounds in one week")
        << d(2026, 12, 14) << d(2026, 12, 18) << 0 << d(2026, 12, 14) << d(2026, 12, 13) << 1;
}

void TstCalendarDates::pages()
{
    QFETCH(QDate, earliest);
    QFETCH(QDate, latest);
    QFETCH(int, page);
    QFETCH(QDate, baseDay);
    QFETCH(QDate, sunday);
    QFETCH(int, pageCount);

    CalendarCore core;
    core.earliestDay = earliest;
    core.latestDay = latest;
    core.focusedDay = earliest;
    QCOMPARE(core.pageCount(), pageCount);
    QCOMPARE(core._getBaseDay(page), baseDay);

    const QList<QDate> days = core.visibleDays(page);
    QCOMPARE(days.size(), 8);
    QCOMPARE(days.first(), sunday);
    QCOMPARE(days.first().dayOfWeek(), 7);
    QCOMPARE(days.at(6), sunday.addDays(6));  // Saturday, the last day shown
    QCOMPARE(days.last(), sunday.addDays(7)); // the next Sunday, never shown
    // The eighth day in the list does not open another row.
    QCOMPARE(core.rowsOnPage(page), 1);
}

void TstCalendarDates::daysInRange_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<QDate>>("expected");

    // Both ends are included, so equal days give one entry, and a last day before the first gives
    // an empty list.
    QTest::newRow("one day") << d(2026, 12, 14) << d(2026, 12, 14) << QList<QDate>{d(2026, 12, 14)};
    QTest::newRow("across the year end")
        << d(2026, 12, 30) << d(2027, 1, 2)
        << QList<QDate>{d(2026, 12, 30), d(2026, 12, 31), d(2027, 1, 1), d(2027, 1, 2)};
    QTest::newRow("across a short February")
        << d(2027, 2, 27) << d(2027, 3, 1) << QList<QDate>{d(2027, 2, 27), d(2027, 2, 28), d(2027, 3, 1)};
    QTest::newRow("last before first") << d(2026, 12, 14) << d(2026, 12, 13) << QList<QDate>{};
}

void TstCalendarDates::daysInRange()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<QDate>, expected);
    QCOMPARE(bookingRange()._daysInRange(first, last), expected);
}

void TstCalendarDates::focusedDayForPage_data()
{
    QTest::addColumn<QDate>("focused");
    QTest::addColumn<int>("previousIndex");
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("expected");

    // The focus moves 7 days for each page between previousIndex and the new page, which keeps its
    // weekday: Wednesday 30 December on page 15 becomes Wednesday 6 January on page 16. With no
    // page between them the day stays as it is.
    QTest::newRow("same page keeps the day") << d(2026, 12, 16) << 13 << 13 << d(2026, 12, 16);
    QTest::newRow("same page, day off the base weekday") << d(2026, 12, 19) << 13 << 13 << d(2026, 12, 19);
    QTest::newRow("next page") << d(2026, 12, 14) << 13 << 14 << d(2026, 12, 21);
    QTest::newRow("previous page") << d(2026, 12, 14) << 13 << 12 << d(2026, 12, 7);
    QTest::newRow("into the new year") << d(2026, 12, 30) << 15 << 16 << d(2027, 1, 6);
    QTest::newRow("five pages on") << d(2026, 12, 14) << 13 << 18 << d(2027, 1, 18);
    // Here the limits win over the weekday. 9 March plus 7 days is 16 March and is cut to the
    // 14th; 20 September less 7 days is the 13th and is raised to the 14th.
    QTest::newRow("last page clamps to latest") << d(2027, 3, 9) << 25 << 26 << d(2027, 3, 14);
    QTest::newRow("first page clamps to earliest") << d(2026, 9, 20) << 1 << 0 << d(2026, 9, 14);
}

void TstCalendarDates::focusedDayForPage()
{
    QFETCH(QDate, focused);
    QFETCH(int, previousIndex);
    QFETCH(int, page);
    QFETCH(QDate, expected);

    CalendarCore core = bookingRange();
    core.previousIndex = previousIndex;
    QCOMPARE(core._getFocusedDay(focused, page), expected);
    QVERIFY(expected >= core.earliestDay && expected <= core.latestDay);
}

void TstCalendarDates::rowHeight_data()
{
    QTest::addColumn<double>("bounded");
    QTest::addColumn<double>("rowHeight");

    // An infinite bound means no limit, and the row has its own height of 52. A finite one is used
    // in full, less the 16 of the weekday row: 300 - 16 = 284.
    QTest::newRow("unbounded") << std::numeric_limits<double>::infinity() << 52.0;
    QTest::newRow("bounded 300") << 300.0 << 284.0;
    QTest::newRow("bounded 68") << 68.0 << 52.0;
    // 10 - 16 would be -6; the height stops at 0 instead of going negative.
    QTest::newRow("bounded below the weekday row") << 10.0 << 0.0;
}

void TstCalendarDates::rowHeight()
{
    QFETCH(double, bounded);
    QFETCH(double, rowHeight);
    QCOMPARE(bookingRange().rowHeight(bounded, 13), rowHeight);
}

QTEST_GUILESS_MAIN(TstCalendarDates)
#include "tst_calendar_dates.moc"
