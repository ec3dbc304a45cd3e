/*
 * Tests how the calendar control reacts to taps, page turns, chevrons and new inputs, and how the
 * flags of a cell follow from it. The control keeps the focused day given by the screen apart from
 * a current focused day that it moves itself, and it reports taps and page turns through signals
 * without changing the selection. Today comes from a static clock that the tests can fix, so it
 * has to be set before the control gets its inputs and reset after each test. The page controller
 * takes part only in the chevron test and in a test of its own, which checks the order of its
 * updates.
 */
#include "widgets/calendar/day_cell_flags.h"
#include "widgets/calendar/shared/calendar_clock.h"
#include "widgets/calendar/table_calendar_controller.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace orvane;

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// The control as the booking form sets it up on Monday 14 December 2026, 10:00 local.
struct Control {
    Control()
    {
        // The control reads the clock when it gets new inputs, so the fixed time has to be in
        // place before the setters run. Otherwise today would be the date of the machine.
        CalendarClock::setNowForTesting(QDateTime(d(2026, 12, 14), QTime(10, 0)));
        state.setEarliestDay(QDateTime(d(2026, 9, 14), QTime(10, 0)));
        state.setLatestDay(QDateTime(d(2027, 3, 14), QTime(10, 0)));
        state.setFocusedDay(QDateTime(d(2026, 12, 14), QTime(10, 0)));
    }

    TableCalendarController state;
};

} // namespace

class TstCalendarControl : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // fixed clock does not leak into the next.
    void cleanup() { CalendarClock::resetForTesting(); }

    void inputsAreNormalised();
    void tapOnADay_data();
    void tapOnADay();
    void tapOnTheSelectedDayStillReports();
    void longPressIsInert();
    void pageTurnMovesTheFocus();
    void rebuildWithAnotherFocusedDay();
    void todayIsTakenAtEachRebuild();
    void weekend_data();
    void weekend();
    void chevronsPageByOne_data();
    void chevronsPageByOne();
    void pagesArriveOnTheirOpeningPage_data();
    void pagesArriveOnTheirOpeningPage();
    void cellFlags_data();
    void cellFlags();
    void cellFlagsFollowTheSelection();
};

void TstCalendarControl::inputsAreNormalised()
{
    TableCalendarController state;
    // An input keeps the calendar date of its own zone. 23:30 at UTC-5 is 04:30 on the 15th in
    // UTC, and 00:30 on 15 September at UTC+9 is 15:30 on the 14th, so going through UTC would
    // give a wrong day in both cases.
    state.setFocusedDay(QDateTime(d(2026, 12, 14), QTime(23, 30), QTimeZone(-5 * 3600)));
    QCOMPARE(state.focusedDay(), d(2026, 12, 14));
    QCOMPARE(state.currentFocusedDay(), d(2026, 12, 14));
    state.setEarliestDay(QDateTime(d(2026, 9, 15), QTime(0, 30), QTimeZone(9 * 3600)));
    QCOMPARE(state.earliestDay(), d(2026, 9, 15));
    // No mode has been set, so this is the default.
    QCOMPARE(state.rangeSelectionMode(), RangeSelectionMode::toggledOff);
    QVERIFY(!isRangeSelectionOn(state.rangeSelectionMode()));
}

void TstCalendarControl::tapOnADay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("enabled");

    // Both limits belong to the range. The rows therefore take each limit and the day just outside
    // it, where an error of one day would show.
    QTest::newRow("a day in the range") << d(2026, 12, 16) << true;
    QTest::newRow("the earliest day") << d(2026, 9, 14) << true;
    QTest::newRow("the latest day") << d(2027, 3, 14) << true;
    QTest::newRow("the day before the earliest") << d(2026, 9, 13) << false;
    QTest::newRow("the day after the latest") << d(2027, 3, 15) << false;
}

void TstCalendarControl::tapOnADay()
{
    QFETCH(QDate, day);
    QFETCH(bool, enabled);

    Control control;
    QSignalSpy picked(&control.state, &TableCalendarController::dayPicked);
    QSignalSpy focusMoved(&control.state, &TableCalendarController::currentFocusedDayChanged);
    QCOMPARE(control.state._isDayDisabled(day), !enabled);

    control.state._onDayTapped(day);
    if (!enabled) {
        // A disabled day is ignored altogether: no signal goes out and the focus stays where the
        // Control set it.
        QCOMPARE(picked.count(), 0);
        QCOMPARE(focusMoved.count(), 0);
        QCOMPARE(control.state.currentFocusedDay(), d(2026, 12, 14));
        return;
    }
    QCOMPARE(picked.count(), 1);
    // Both arguments of dayPicked carry the tapped day, as the tap also makes it the current
    // focused day.
    QCOMPARE(picked.first().at(0).toDate(), day);
    QCOMPARE(picked.first().at(1).toDate(), day);
    QCOMPARE(control.state.currentFocusedDay(), day);
    QCOMPARE(focusMoved.count(), 1);
}

void TstCalendarControl::tapOnTheSelectedDayStillReports()
{
    Control control;
    control.state.setSelectedDay(d(2026, 12, 16));
    QSignalSpy picked(&control.state, &TableCalendarController::dayPicked);
    // The first tap already moves the focus to the 16th. The second changes neither focus nor
    // selection and must be reported all the same.
    control.state._onDayTapped(d(2026, 12, 16));
    control.state._onDayTapped(d(2026, 12, 16));
    QCOMPARE(picked.count(), 2);
    // The selection is the screen's to change.
    QCOMPARE(control.state.selectedDay(), d(2026, 12, 16));
}

void TstCalendarControl::longPressIsInert()
{
    Control control;
    QSignalSpy picked(&control.state, &TableCalendarController::dayPicked);
    QSignalSpy turned(&control.state, &TableCalendarController::pageTurned);
    QSignalSpy focusMoved(&control.state, &TableCalendarController::currentFocusedDayChanged);
    control.state._onDayLongPressed(d(2026, 12, 16));
    control.state._swipeCalendarFormat(0);
    // The counts are added up, so one check shows that none of the three signals was emitted.
    QCOMPARE(picked.count() + turned.count() + focusMoved.count(), 0);
}

void TstCalendarControl::pageTurnMovesTheFocus()
{
    Control control;
    QSignalSpy turned(&control.state, &TableCalendarController::pageTurned);
    // The control takes the day as it is given, makes it the current one and passes it on in
    // pageTurned.
    control.state._onPageTurned(d(2026, 12, 21));
    QCOMPARE(control.state.currentFocusedDay(), d(2026, 12, 21));
    QCOMPARE(turned.count(), 1);
    QCOMPARE(turned.first().at(0).toDate(), d(2026, 12, 21));
    // The screen's own focused day is its input; a page turn does not change it.
    QCOMPARE(control.state.focusedDay(), d(2026, 12, 14));
}

void TstCalendarControl::rebuildWithAnotherFocusedDay()
{
    Control control;
    control.state._onPageTurned(d(2026, 12, 21));
    QSignalSpy focusMoved(&control.state, &TableCalendarController::currentFocusedDayChanged);
    // The screen stores the turned-to day: nothing moves.
    control.state.setFocusedDay(d(2026, 12, 21));
    // The input does change here, from 14 to 21 December, but the page turn has already made the
    // 21st the current day. A signal at this point would ask the pager to move again.
    QCOMPARE(focusMoved.count(), 0);
    // The screen gives another day: the calendar follows it.
    control.state.setFocusedDay(d(2027, 1, 20));
    QCOMPARE(focusMoved.count(), 1);
    QCOMPARE(control.state.currentFocusedDay(), d(2027, 1, 20));
}

// isToday() answers from a day stored when an input is set, not from the clock at each call.
// Moving the clock alone has no effect on it; any code that relies on a fresh today has to go
// through a setter first.
void TstCalendarControl::todayIsTakenAtEachRebuild()
{
    Control control;
    QVERIFY(control.state.isToday(d(2026, 12, 14)));
    QVERIFY(!control.state.isToday(d(2026, 12, 15)));

    // Past midnight, the control still knows the day it was built on...
    CalendarClock::setNowForTesting(QDateTime(d(2026, 12, 15), QTime(0, 5)));
    QVERIFY(control.state.isToday(d(2026, 12, 14)));
    // ...until the screen rebuilds it with new inputs.
    control.state.setSelectedDay(d(2026, 12, 16));
    QVERIFY(control.state.isToday(d(2026, 12, 15)));
    QVERIFY(!control.state.isToday(d(2026, 12, 14)));
}

void TstCalendarControl::weekend_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("weekend");
    // The rows surround the weekend on both sides, so weekday numbers shifted by one in either
    // direction would fail.
    QTest::newRow("Friday") << d(2026, 12, 18) << false;
    QTest::newRow("Saturday") << d(2026, 12, 19) << true;
    QTest::newRow("Sunday") << d(2026, 12, 20) << true;
    QTest::newRow("Monday") << d(2026, 12, 21) << false;
}

void TstCalendarControl::weekend()
{
    QFETCH(QDate, day);
    QFETCH(bool, weekend);
    QCOMPARE(TableCalendarController::_isWeekend(day), weekend);
}

void TstCalendarControl::chevronsPageByOne_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("target"); // -1: nothing happens

    // With 27 pages the indexes run from 0 to 26, so a right tap at 26 and a left tap at 0 have no
    // page to go to.
    QTest::newRow("right in the middle") << 13 << true << 14;
    QTest::newRow("left in the middle") << 13 << false << 12;
    QTest::newRow("right on the last page") << 26 << true << -1;
    QTest::newRow("left on page 0") << 0 << false << -1;
    QTest::newRow("left on the last page") << 26 << false << 25;
}

void TstCalendarControl::chevronsPageByOne()
{
    QFETCH(int, page);
    QFETCH(bool, right);
    QFETCH(int, target);

    Control control;
    CalendarPageController controller;
    controller.setPageCount(27);
    controller.setInitialPage(page);
    // No pager exists in this test. attachView() is called by hand, and the two spies record what
    // a view would be asked to do.
    controller.attachView(400);
    control.state.setPageController(&controller);
    QSignalSpy animate(&controller, &CalendarPageController::animateRequested);
    QSignalSpy jump(&controller, &CalendarPageController::jumpRequested);

    if (right)
        control.state._onRightChevronTap();
    else
        control.state._onLeftChevronTap();

    // A chevron never jumps, whether or not there is a page to go to, so this is checked before
    // the rows part.
    QCOMPARE(jump.count(), 0);
    if (target < 0) {
        QCOMPARE(animate.count(), 0);
        return;
    }
    QCOMPARE(animate.count(), 1);
    QCOMPARE(animate.first().at(0).toInt(), target);
    QCOMPARE(animate.first().at(1).toInt(), 300);
}

// The pager builds the pages near the position when the count arrives: the position must be
// the opening page by then, or the pages near page 0 are built and thrown away.
void TstCalendarControl::pagesArriveOnTheirOpeningPage_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("expected");
    // The opening page is brought into the range 0 to 26: 40 becomes 26 and -3 becomes 0.
    QTest::newRow("middle") << 12 << 12;
    QTest::newRow("past the end") << 40 << 26;
    QTest::newRow("before the start") << -3 << 0;
}

void TstCalendarControl::pagesArriveOnTheirOpeningPage()
{
    QFETCH(int, initial);
    QFETCH(int, expected);

    CalendarPageController controller;
    // No page has the number -1, so the comparison below also fails if pageCountChanged never
    // comes.
    double pageWhenCounted = -1;
    // Sender and receiver live in one thread, so the lambda runs inside setPages() and sees the
    // position at the very moment the count is announced. Reading page() after the call would not
    // show the order.
    QObject::connect(&controller, &CalendarPageController::pageCountChanged, &controller,
                     [&] { pageWhenCounted = controller.page(); });
    controller.setPages(27, initial);

    QCOMPARE(controller.pageCount(), 27);
    QCOMPARE(pageWhenCounted, double(expected));
    QCOMPARE(controller.currentPage(), expected);
}

void TstCalendarControl::cellFlags_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("pageFocus");
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<bool>("outside");

    QTest::newRow("today") << d(2026, 12, 14) << d(2026, 12, 14) << true << false << false << false;
    QTest::newRow("Saturday") << d(2026, 12, 19) << d(2026, 12, 14) << false << false << true << false;
    // A day is outside when its month differs from that of the page's focused day. In the week of
    // 27 December, 1 January is outside while the 30th has the focus, and 31 December is outside
    // once the focus is on 2 January.
    QTest::newRow("January day, December focus")
        << d(2027, 1, 1) << d(2026, 12, 30) << false << false << false << true;
    QTest::newRow("December day, January focus")
        << d(2026, 12, 31) << d(2027, 1, 2) << false << false << false << true;
    // 13 September is a Sunday, so disabled and weekend are set together. The flags do not exclude
    // each other; choosing one look from them is a separate step.
    QTest::newRow("before the earliest day")
        << d(2026, 9, 13) << d(2026, 9, 14) << false << true << true << false;
    QTest::newRow("after the latest day")
        << d(2027, 3, 16) << d(2027, 3, 14) << false << true << false << false;
}

void TstCalendarControl::cellFlags()
{
    QFETCH(QDate, day);
    QFETCH(QDate, pageFocus);
    QFETCH(bool, today);
    QFETCH(bool, disabled);
    QFETCH(bool, weekend);
    QFETCH(bool, outside);

    Control control;
    DayCellFlags flags;
    flags.setCalendar(&control.state);
    flags.setFocusedDay(pageFocus);
    flags.setDay(day);
    QCOMPARE(flags.today(), today);
    QCOMPARE(flags.disabled(), disabled);
    QCOMPARE(flags.weekend(), weekend);
    QCOMPARE(flags.outside(), outside);
    // The Control sets no selected day, so no cell may claim to be selected.
    QVERIFY(!flags.selected());
}

void TstCalendarControl::cellFlagsFollowTheSelection()
{
    Control control;
    DayCellFlags monday;
    monday.setCalendar(&control.state);
    monday.setDay(d(2026, 12, 14));
    DayCellFlags tuesday;
    tuesday.setCalendar(&control.state);
    tuesday.setDay(d(2026, 12, 15));

    // Two cells share one control. A new selected day has to show in both, clearing one and
    // marking the other, without a call on the cells themselves.
    control.state.setSelectedDay(d(2026, 12, 15));
    QVERIFY(!monday.selected());
    QVERIFY(tuesday.selected());
    control.state.setSelectedDay(d(2026, 12, 14));
    QVERIFY(monday.selected());
    QVERIFY(!tuesday.selected());
    // An invalid date clears the selection, and the cell that was selected has to give it up.
    control.state.setSelectedDay(QDate());
    QVERIFY(!monday.selected());
}

// Neither fonts nor windows take part, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TstCalendarControl)
#include "tst_calendar_control.moc"
