/*
 * Checks how the week pager turns scroll offsets into days and days into page moves, without a
 * real view. Body builds a TableCalendarBaseController through classBegin, the setters and
 * componentComplete, then attaches a PagerView to its page controller. From there control runs in
 * a loop: the controller requests a jump or an animation, PagerView moves and reports offsets
 * through setViewOffset, and pageTurned carries the day a turn landed on. The tests pin down which
 * reports count as a turn and which are to be ignored. Pages are weeks, numbered from 0 at the
 * earliest day.
 */
#include "widgets/calendar/calendar_swipe_detector.h"
#include "widgets/calendar/table_calendar_base_controller.h"
#include "widgets/calendar/widgets/calendar_core_controller.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace orvane;

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

constexpr double kWidth = 400;

// Stands in for the horizontal list view: a jump moves the offset before returning (so the
// view's report arrives at once), an animation moves it later, frame by frame.
class PagerView : public QObject {
public:
    explicit PagerView(CalendarPageController *controller) : m_controller(controller)
    {
        // Both connections come before attachView, because attaching makes the controller ask for
        // its opening jump straight away, and without a listener that jump would be lost.
        connect(controller, &CalendarPageController::jumpRequested, this, [this](int page) {
            jumps.append(page);
            // A jump drops an animation still waiting, otherwise finishAnimation would later carry
            // the view off to the old page.
            m_pending = -1;
            moveTo(page * kWidth);
        });
        connect(controller, &CalendarPageController::animateRequested, this, [this](int page, int duration) {
            animations.append({page, duration});
            m_pending = page;
        });
        m_controller->attachView(kWidth);
    }

    // Runs the animation in progress to its end.
    void finishAnimation()
    {
        if (m_pending < 0)
            return;
        const double from = m_offset;
        const double to = m_pending * kWidth;
        // Cleared before the frames run, so that an animation requested in answer to one of these
        // reports stays pending for the next call.
        m_pending = -1;
        for (int frame = 1; frame <= 10; ++frame)
            moveTo(from + (to - from) * frame / 10.0);
    }

    // A finger drags the pager by a number of pages, then the view settles on the nearest page.
    void drag(double pages)
    {
        const double from = m_offset;
        for (int step = 1; step <= 10; ++step)
            moveTo(from + pages * kWidth * step / 10.0);
        // Rounds to the nearest page: 0.4 of a page on from page 13 gives 5360 / 400 = 13.4, so
        // the view goes back to 5200. After a whole-page drag this repeats the last offset, which
        // must not be reported as a second turn.
        const double settled = qRound(m_offset / kWidth) * kWidth;
        moveTo(settled);
    }

    void moveTo(double offset)
    {
        // Stored before the call, so that if the report leads to a jump, the offset that jump
        // stores is not overwritten on return.
        m_offset = offset;
        m_controller->setViewOffset(offset);
    }

    QList<int> jumps;
    QList<QPair<int, int>> animations;

private:
    CalendarPageController *m_controller;
    double m_offset = 0;
    int m_pending = -1;
};

// A body over the booking range, created as QML creates it, and its view.
struct Body {
    explicit Body(QDate focused = d(2026, 12, 14))
    {
        state.classBegin();
        state.setEarliestDay(d(2026, 9, 14));
        state.setLatestDay(d(2027, 3, 14));
        state.setFocusedDay(focused);
        // This spy has to exist before componentComplete, as controllerReady is emitted before the
        // constructor ends.
        ready = std::make_unique<QSignalSpy>(&state, &TableCalendarBaseController::controllerReady);
        state.componentComplete();
        view = std::make_unique<PagerView>(state.pageController());
        // Starts after the view is attached, so it counts only the turns a test causes itself.
        turned = std::make_unique<QSignalSpy>(&state, &TableCalendarBaseController::pageTurned);
    }

    [[nodiscard]] QList<QDate> turnedDays() const
    {
        QList<QDate> days;
        for (const auto &args : *turned)
            days.append(args.at(0).toDate());
        return days;
    }

    // Declared first and so destroyed last: the spies and the view below refer to it or to its
    // page controller.
    TableCalendarBaseController state;
    std::unique_ptr<QSignalSpy> ready;
    std::unique_ptr<PagerView> view;
    std::unique_ptr<QSignalSpy> turned;
};

} // namespace

class TstCalendarPaging : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFocusedWeek();
    void swipeReportsOneWeekOnOrBack_data();
    void swipeReportsOneWeekOnOrBack();
    void dragThatReturnsReportsNothing();
    void swipeToLastPageClampsFocusedDay();
    void focusedDaySetInSameWeek();
    void focusedDaySetFarAway_data();
    void focusedDaySetFarAway();
    void focusedDaySetOneWeekOn();
    void updateAtFirstPageLeavesReportsOn();
    void chevronPagingStopsAtTheEnds();
    void resizeKeepsThePage();
    void heightFollowsBounds();
    void swipeDetector_data();
    void swipeDetector();
};

void TstCalendarPaging::opensOnTheFocusedWeek()
{
    Body body;
    QCOMPARE(body.ready->count(), 1);
    QCOMPARE(body.ready->first().at(0).value<CalendarPageController *>(), body.state.pageController());
    QCOMPARE(body.state.previousIndex(), 13);
    QCOMPARE(body.state.pageController()->currentPage(), 13);
    // Counting weeks from Sunday, page 0 holds 14 September and page 26 holds 14 March, which is
    // itself a Sunday; that makes 27 pages.
    QCOMPARE(body.state.pageController()->pageCount(), 27);
    // The view attached: it was put on the page without animation and nothing was reported.
    QCOMPARE(body.view->jumps, QList<int>{13});
    QVERIFY(body.view->animations.isEmpty());
    QCOMPARE(body.turned->count(), 0);
    QCOMPARE(body.state.pageHeight(), 68.0);
    QCOMPARE(body.state.focusedDay(), d(2026, 12, 14));
}

void TstCalendarPaging::swipeReportsOneWeekOnOrBack_data()
{
    QTest::addColumn<double>("pages");
    QTest::addColumn<QDate>("reported");
    QTest::addColumn<int>("index");
    QTest::newRow("next week") << 1.0 << d(2026, 12, 21) << 14;
    QTest::newRow("previous week") << -1.0 << d(2026, 12, 7) << 12;
}

void TstCalendarPaging::swipeReportsOneWeekOnOrBack()
{
    QFETCH(double, pages);
    QFETCH(QDate, reported);
    QFETCH(int, index);

    Body body;
    body.view->drag(pages);
    QCOMPARE(body.turnedDays(), QList<QDate>{reported});
    QCOMPARE(body.state.focusedDay(), reported);
    QCOMPARE(body.state.previousIndex(), index);

    // And back again: the week before, reported once more.
    body.view->drag(-pages);
    QCOMPARE(body.turnedDays(), (QList<QDate>{reported, d(2026, 12, 14)}));
    QCOMPARE(body.state.previousIndex(), 13);
}

void TstCalendarPaging::dragThatReturnsReportsNothing()
{
    Body body;
    body.view->drag(0.4);
    QCOMPARE(body.turned->count(), 0);
    QCOMPARE(body.state.previousIndex(), 13);
}

void TstCalendarPaging::swipeToLastPageClampsFocusedDay()
{
    Body body(d(2027, 3, 9)); // Tuesday, page 25
    QCOMPARE(body.state.previousIndex(), 25);
    // A week after 9 March is 16 March, past the latest day, so the report carries 14 March
    // instead.
    body.view->drag(1);
    QCOMPARE(body.turnedDays(), QList<QDate>{d(2027, 3, 14)});
    // Nothing lies beyond the last page.
    body.view->drag(1);
    // PagerView has no end stop and really moves to 10800, so it is the controller that has to
    // ignore offsets past page 26.
    QCOMPARE(body.turned->count(), 1);
    QCOMPARE(body.state.previousIndex(), 26);
}

void TstCalendarPaging::focusedDaySetInSameWeek()
{
    Body body;
    body.state.setFocusedDay(d(2026, 12, 17));
    QCOMPARE(body.view->jumps, QList<int>{13}); // only the attach
    // The page stays the same, yet an animation to it is still requested; its frames all repeat
    // offset 5200 and turn no page.
    QCOMPARE(body.view->animations, (QList<QPair<int, int>>{{13, 300}}));
    QVERIFY(!body.state.pageCallbackDisabled());
    body.view->finishAnimation();
    QCOMPARE(body.turned->count(), 0);

    // The next swipe is handled normally, from the day set above.
    body.view->drag(1);
    QCOMPARE(body.turnedDays(), QList<QDate>{d(2026, 12, 24)});
}

void TstCalendarPaging::focusedDaySetFarAway_data()
{
    QTest::addColumn<QDate>("target");
    QTest::addColumn<int>("jump");
    QTest::addColumn<int>("page");

    QTest::newRow("five weeks on") << d(2027, 1, 18) << 17 << 18;
    QTest::newRow("five weeks back") << d(2026, 11, 9) << 9 << 8;
    QTest::newRow("two weeks on") << d(2026, 12, 28) << 14 << 15;
}

void TstCalendarPaging::focusedDaySetFarAway()
{
    QFETCH(QDate, target);
    QFETCH(int, jump);
    QFETCH(int, page);

    Body body;
    body.state.setFocusedDay(target);

    // A jump next to the target, whose report came at once and was swallowed, then one page
    // animated over 300 ms.
    QCOMPARE(body.view->jumps, (QList<int>{13, jump}));
    QCOMPARE(body.view->animations, (QList<QPair<int, int>>{{page, 300}}));
    // PagerView holds its animation back, so these checks see the state in between: the focused
    // day and previousIndex already name the target while the offset is still one page short.
    QCOMPARE(body.turned->count(), 0);
    QVERIFY(!body.state.pageCallbackDisabled());
    QCOMPARE(body.state.previousIndex(), page);
    QCOMPARE(body.state.focusedDay(), target);

    // The animation's report arrives later and is handled: it carries the day set from above.
    body.view->finishAnimation();
    // The turn must not add a week to the focused day, which was already moved to the target.
    QCOMPARE(body.turnedDays(), QList<QDate>{target});
    QCOMPARE(body.state.focusedDay(), target);
    QCOMPARE(body.state.previousIndex(), page);
}

void TstCalendarPaging::focusedDaySetOneWeekOn()
{
    Body body;
    // Page 14 is next to page 13, so it is animated without a jump. The Wednesday set here is
    // reported, not the Monday a swipe would give.
    body.state.setFocusedDay(d(2026, 12, 23));
    QCOMPARE(body.view->jumps, QList<int>{13});
    QCOMPARE(body.view->animations, (QList<QPair<int, int>>{{14, 300}}));
    QVERIFY(!body.state.pageCallbackDisabled());
    body.view->finishAnimation();
    QCOMPARE(body.turnedDays(), QList<QDate>{d(2026, 12, 23)});
}

void TstCalendarPaging::updateAtFirstPageLeavesReportsOn()
{
    Body body(d(2026, 9, 15));
    QCOMPARE(body.state.previousIndex(), 0);
    // Both days lie in page 0, so no turn follows; the callback must not be left disabled, or the
    // swipe below would go unreported.
    body.state.setFocusedDay(d(2026, 9, 16));
    QVERIFY(!body.state.pageCallbackDisabled());
    body.view->finishAnimation();
    QCOMPARE(body.turned->count(), 0);
    body.view->drag(1);
    QCOMPARE(body.turnedDays(), QList<QDate>{d(2026, 9, 23)});
}

void TstCalendarPaging::chevronPagingStopsAtTheEnds()
{
    Body last(d(2027, 3, 14));
    QCOMPARE(last.state.previousIndex(), 26);
    // At page 26 no request is emitted at all, rather than an animation to the same page.
    last.state.pageController()->nextPage(300);
    QVERIFY(last.view->animations.isEmpty());
    last.state.pageController()->previousPage(300);
    QCOMPARE(last.view->animations, (QList<QPair<int, int>>{{25, 300}}));
    last.view->finishAnimation();
    QCOMPARE(last.turnedDays(), QList<QDate>{d(2027, 3, 7)});

    Body first(d(2026, 9, 14));
    first.state.pageController()->previousPage(300);
    QVERIFY(first.view->animations.isEmpty());
    QCOMPARE(first.turned->count(), 0);
}

void TstCalendarPaging::resizeKeepsThePage()
{
    Body body;
    // The page has to be kept by its number: read with the new width, the old offset would give
    // 5200 / 1200, about page 4.
    body.state.pageController()->setViewportWidth(kWidth * 3);
    QCOMPARE(body.view->jumps.last(), 13);
    QCOMPARE(body.turned->count(), 0);
    QCOMPARE(body.state.pageController()->currentPage(), 13);
}

void TstCalendarPaging::heightFollowsBounds()
{
    Body body;
    QCOMPARE(body.state.boxHeight(), 68.0);
    // The box is 16 taller than its row: 52 + 16 = 68, and with a bound of 300 the row gets 284.
    QCOMPARE(body.state.core()->rowHeight(13), 52.0);
    QSignalSpy boxChanged(&body.state, &TableCalendarBaseController::boxHeightChanged);
    body.state.setBoundedHeight(300);
    QCOMPARE(boxChanged.count(), 1);
    QCOMPARE(body.state.boxHeight(), 300.0);
    QCOMPARE(body.state.core()->rowHeight(13), 284.0);
    // Infinity means no bound, so the natural height comes back.
    body.state.setBoundedHeight(std::numeric_limits<double>::infinity());
    QCOMPARE(body.state.boxHeight(), 68.0);
}

void TstCalendarPaging::swipeDetector_data()
{
    // Each move is the distance from the start of the drag, not from the move before. A total of
    // 25 is too short and 26 is enough.
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<QList<int>>("reports");

    const int up = CalendarSwipeDetector::Up;
    const int down = CalendarSwipeDetector::Down;
    QTest::newRow("short") << QList<double>{10, 20, 25} << QList<int>{};
    QTest::newRow("down") << QList<double>{10, 26} << QList<int>{down};
    QTest::newRow("up") << QList<double>{-30} << QList<int>{up};
    QTest::newRow("down, going on") << QList<double>{30, 60, 90, 120} << QList<int>{down};
    // From 60 to 20 is 40 back, though only 10 short of the first report at 30, so a turn cannot
    // be measured from that report alone.
    QTest::newRow("down then up") << QList<double>{30, 60, 20} << QList<int>{down, up};
    QTest::newRow("back in small steps") << QList<double>{30, 10, 0} << QList<int>{down, up};
    QTest::newRow("wavering") << QList<double>{30, 10, 40, 20} << QList<int>{down};
}

void TstCalendarPaging::swipeDetector()
{
    QFETCH(QList<double>, moves);
    QFETCH(QList<int>, reports);

    CalendarSwipeDetector detector;
    QSignalSpy swiped(&detector, &CalendarSwipeDetector::swiped);
    detector.begin();
    for (double dy : moves)
        detector.update(dy);
    QList<int> seen;
    for (const auto &args : swiped)
        seen.append(args.at(0).toInt());
    QCOMPARE(seen, reports);

    // A new drag forgets the last direction.
    detector.end();
    // Only the second pass is counted now. If the direction survived end and begin, the row "down"
    // would have nothing new to report.
    swiped.clear();
    detector.begin();
    for (double dy : moves)
        detector.update(dy);
    QCOMPARE(swiped.count(), reports.size());
}

QTEST_GUILESS_MAIN(TstCalendarPaging)
#include "tst_calendar_paging.moc"
