/*
 * Tests the navigator's page stack by playing the part of the view. A push returns a route id, and
 * the test itself calls arrived() once the page would have slid in and departed() once it would
 * have slid out. Between those calls the model still holds rows that are logically gone, so
 * count() (rows) and depth() (pages still in use) can differ. The first tests check the offsets
 * and durations of the route kinds, the later ones the stack, the back handling and the conditions
 * pushFrom() puts on the page that pushes.
 */
#include "utils/navigator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using orvane::Navigator;
using orvane::RouteKind;
using orvane::SlideRoute;

// The stack semantics the view relies on: rows stay until their page may go.
class TestNavigator : public QObject {
    Q_OBJECT
private slots:
    void offsets_data();
    void offsets();
    void durations();
    void pushAndPop();
    void popWaitsForReverseTransition();
    void pushReplacementRemovesOldAfterArrival();
    void pushAndRemoveAllLeavesOnlyNewPage();
    void backOnLastPageAsksToLeave();
    void backKeys_data();
    void backKeys();
    void sheetKeepsPageBelowVisible();
    void popRouteOnlyPopsTheTop();
    void secondPushFromSamePageIsIgnored_data();
    void secondPushFromSamePageIsIgnored();
    void pushFromNeedsTheCurrentPage_data();
    void pushFromNeedsTheCurrentPage();
};

// An offset shrinks in a straight line from a full unit at t 0 to nothing at t 1: SlideRight
// starts at x -1, is at -0.5 halfway and ends at 0. The kind names the direction of travel, not
// the starting side, so SlideTop starts at y +1 and moves up.
void TestNavigator::offsets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPointF>("offset");

    QTest::newRow("right t0") << int(RouteKind::SlideRight) << 0.0 << QPointF(-1, 0);
    QTest::newRow("right t.5") << int(RouteKind::SlideRight) << 0.5 << QPointF(-0.5, 0);
    QTest::newRow("right t1") << int(RouteKind::SlideRight) << 1.0 << QPointF(0, 0);
    QTest::newRow("left t0") << int(RouteKind::SlideLeft) << 0.0 << QPointF(1, 0);
    QTest::newRow("left t.5") << int(RouteKind::SlideLeft) << 0.5 << QPointF(0.5, 0);
    QTest::newRow("left t1") << int(RouteKind::SlideLeft) << 1.0 << QPointF(0, 0);
    QTest::newRow("top t0") << int(RouteKind::SlideTop) << 0.0 << QPointF(0, 1);
    QTest::newRow("top t.5") << int(RouteKind::SlideTop) << 0.5 << QPointF(0, 0.5);
    QTest::newRow("top t1") << int(RouteKind::SlideTop) << 1.0 << QPointF(0, 0);
    QTest::newRow("bottom t0") << int(RouteKind::SlideBottom) << 0.0 << QPointF(0, -1);
    QTest::newRow("bottom t.5") << int(RouteKind::SlideBottom) << 0.5 << QPointF(0, -0.5);
    QTest::newRow("bottom t1") << int(RouteKind::SlideBottom) << 1.0 << QPointF(0, 0);
    // A fade does not travel, so even at t 0, where the slides are a full unit away, its offset is
    // zero.
    QTest::newRow("fade t0") << int(RouteKind::FadeThrough) << 0.0 << QPointF(0, 0);
}

void TestNavigator::offsets()
{
    QFETCH(int, kind);
    QFETCH(double, t);
    QFETCH(QPointF, offset);
    // QPointF compares approximately, so a tiny rounding difference in the halfway rows would not
    // fail.
    QCOMPARE(SlideRoute::offsetAt(kind, t), offset);
}

void TestNavigator::durations()
{
    for (int kind :
         {RouteKind::SlideRight, RouteKind::SlideLeft, RouteKind::SlideTop, RouteKind::SlideBottom}) {
        QCOMPARE(SlideRoute::forwardDuration(kind), 300);
        QCOMPARE(SlideRoute::reverseDuration(kind), 300);
        QVERIFY(SlideRoute::isOpaque(kind));
    }
    // FadeThrough takes no time to enter. A sheet is not opaque, which agrees with
    // sheetKeepsPageBelowVisible(), where an arrived sheet leaves the page under it uncovered.
    QCOMPARE(SlideRoute::forwardDuration(RouteKind::FadeThrough), 0);
    QVERIFY(!SlideRoute::isOpaque(RouteKind::Sheet));
}

void TestNavigator::pushAndPop()
{
    Navigator nav;
    // Checks the model's signals and indexes at each row change for the rest of the test and turns
    // an inconsistency into a test failure. Declared after nav, it is destroyed before the model
    // it watches.
    QAbstractItemModelTester tester(&nav, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int a = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(a);
    const int b = nav.push(nullptr);
    QCOMPARE(nav.count(), 2);
    QCOMPARE(nav.phaseOf(b), int(Navigator::Entering));
    // The page below stays painted until the new one has arrived.
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), false);
    nav.arrived(b);
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), true);
    QVERIFY(nav.isCurrent(b));
    QVERIFY(nav.pop());
    // The page below is uncovered by pop() itself, before departed(), because it shows again as
    // soon as the top page starts to slide away.
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), false);
    nav.departed(b);
    QCOMPARE(nav.count(), 1);
    QVERIFY(nav.isCurrent(a));
}

// pop() takes the page out of use at once but leaves its row until departed(), so right after it
// there are two rows and a depth of 1.
void TestNavigator::popWaitsForReverseTransition()
{
    Navigator nav;
    const int a = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(a);
    const int b = nav.push(nullptr);
    nav.arrived(b);
    nav.pop();
    QCOMPARE(nav.count(), 2); // still sliding out
    QCOMPARE(nav.depth(), 1);
    QVERIFY(nav.isCurrent(a));
    // A second back while the first pop runs does not pop the last page too.
    QVERIFY(!nav.back());
    // The refused back must not have started to pop the remaining page, so its phase is still
    // Active.
    QCOMPARE(nav.phaseOf(a), int(Navigator::Active));
    nav.departed(a); // not exiting: ignored
    QCOMPARE(nav.count(), 2);
    nav.departed(b);
    QCOMPARE(nav.count(), 1);
}

// The replaced page is removed by the arrival of the new one. No departed() call is made for it,
// and until that arrival its row stays in the model.
void TestNavigator::pushReplacementRemovesOldAfterArrival()
{
    Navigator nav;
    const int splash = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(splash);
    const int intro = nav.pushReplacement(nullptr);
    QVERIFY(nav.contains(splash)); // visible under the sliding page
    nav.arrived(intro);
    QVERIFY(!nav.contains(splash));
    QCOMPARE(nav.count(), 1);
    QVERIFY(!nav.back()); // nothing to return to
}

void TestNavigator::pushAndRemoveAllLeavesOnlyNewPage()
{
    Navigator nav;
    QAbstractItemModelTester tester(&nav, QAbstractItemModelTester::FailureReportingMode::QtTest);
    int last = 0;
    for (int i = 0; i < 3; ++i) {
        last = nav.push(nullptr);
        nav.arrived(last);
    }
    const int home = nav.pushAndRemoveAll(nullptr);
    // Three old pages plus the new one: the old rows stay under the entering page, and its arrival
    // takes the count from 4 to 1.
    QCOMPARE(nav.count(), 4);
    nav.arrived(home);
    QCOMPARE(nav.count(), 1);
    // The count alone would not tell which page was left; the id list shows that it is the new
    // one.
    QCOMPARE(nav.routeIds(), QVariantList{home});
}

// On the last page back() emits exitRequested once, returns false and keeps the page, so the
// decision to leave rests with whoever listens to the signal.
void TestNavigator::backOnLastPageAsksToLeave()
{
    Navigator nav;
    QSignalSpy exit(&nav, &Navigator::exitRequested);
    const int only = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(only);
    QVERIFY(!nav.back());
    QCOMPARE(exit.count(), 1);
    QVERIFY(nav.contains(only));
}

// The phone's back key leaves the app from the last page; Escape never does, and pops elsewhere.
void TestNavigator::backKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("exits");
    QTest::addColumn<int>("depthAfter");
    QTest::newRow("Escape on the last page") << int(Qt::Key_Escape) << 1 << false << 0 << 1;
    QTest::newRow("Escape over another page") << int(Qt::Key_Escape) << 2 << true << 0 << 1;
    // "handled" tells whether a page was popped, so it is false here even though the exit is asked
    // for.
    QTest::newRow("back key on the last page") << int(Qt::Key_Back) << 1 << false << 1 << 1;
    // With three pages one press pops only the top one: depth goes from 3 to 2 and no exit is
    // asked for.
    QTest::newRow("back key over another page") << int(Qt::Key_Back) << 3 << true << 0 << 2;
    QTest::newRow("another key") << int(Qt::Key_Backspace) << 2 << false << 0 << 2;
}

void TestNavigator::backKeys()
{
    QFETCH(int, key);
    QFETCH(int, pages);
    Navigator nav;
    QSignalSpy exit(&nav, &Navigator::exitRequested);
    // Each page arrives before the next is pushed, so the key meets a settled stack with no
    // transition running.
    for (int i = 0; i < pages; ++i)
        nav.arrived(nav.push(nullptr));
    // QTEST compares with the column of that name in the current data row, so the expected values
    // need no QFETCH.
    QTEST(nav.backKey(key), "handled");
    QTEST(int(exit.count()), "exits");
    // depth() drops as soon as the page is popped, so the test needs no departed() call before
    // reading it.
    QTEST(nav.depth(), "depthAfter");
}

// Follows one page through two kinds of cover: a sheet leaves it visible even after arriving,
// while an opaque page hides it through the sheet in between.
void TestNavigator::sheetKeepsPageBelowVisible()
{
    Navigator nav;
    const int page = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(page);
    const int sheet = nav.pushSheet(nullptr);
    nav.arrived(sheet);
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), false);
    QCOMPARE(nav.data(nav.index(1), Navigator::BarrierDismissibleRole).toBool(), true);
    // A result page pushed over the sheet covers both.
    const int result = nav.push(nullptr);
    nav.arrived(result);
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), true);
    QCOMPARE(nav.data(nav.index(1), Navigator::CoveredRole).toBool(), true);
    nav.pop();
    nav.departed(result);
    // Once the result page has gone, only the sheet lies above row 0, so the page is uncovered
    // again.
    QCOMPARE(nav.data(nav.index(0), Navigator::CoveredRole).toBool(), false);
    QVERIFY(nav.isCurrent(sheet));
}

// popRoute() acts only when the given id is the current page, so a late call from a covered page
// cannot pop the page above it.
void TestNavigator::popRouteOnlyPopsTheTop()
{
    Navigator nav;
    const int a = nav.push(nullptr);
    nav.arrived(a);
    const int b = nav.push(nullptr);
    nav.arrived(b);
    QVERIFY(!nav.popRoute(a));
    QCOMPARE(nav.depth(), 2);
    QVERIFY(nav.popRoute(b));
    QCOMPARE(nav.depth(), 1);
}

// The last column follows from the placement. Base, pusher and new page make 3 on top or with a
// sheet; in place the pusher goes, leaving 2; alone both go, leaving 1.
void TestNavigator::secondPushFromSamePageIsIgnored_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("arriveBetween");
    QTest::addColumn<int>("countAfterArrival");

    // Two routes below the pusher's page: the base and the pusher itself.
    QTest::newRow("on top, taps during slide") << int(Navigator::OnTop) << false << 3;
    QTest::newRow("on top, tap after arrival") << int(Navigator::OnTop) << true << 3;
    QTest::newRow("in place") << int(Navigator::InPlace) << false << 2;
    // By the time of the second push the pusher has been removed, so its id names no route at all.
    // In the "on top" rows it is still there, but no longer current.
    QTest::newRow("in place, after arrival") << int(Navigator::InPlace) << true << 2;
    QTest::newRow("alone on stack") << int(Navigator::AloneOnStack) << false << 1;
    QTest::newRow("alone, after arrival") << int(Navigator::AloneOnStack) << true << 1;
    QTest::newRow("sheet") << int(Navigator::AsSheet) << false << 3;
}

void TestNavigator::secondPushFromSamePageIsIgnored()
{
    QFETCH(int, placement);
    QFETCH(bool, arriveBetween);
    QFETCH(int, countAfterArrival);

    Navigator nav;
    QAbstractItemModelTester tester(&nav, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int base = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(base);
    const int pusher = nav.push(nullptr);
    nav.arrived(pusher);

    const auto where = static_cast<Navigator::Placement>(placement);
    const int first = nav.pushFrom(pusher, where, nullptr);
    QVERIFY(first != 0);
    QVERIFY(nav.isCurrent(first));
    if (arriveBetween)
        nav.arrived(first);
    // A refused push returns 0, which is why the first push is checked to be nonzero.
    QCOMPARE(nav.pushFrom(pusher, where, nullptr), 0);
    QVERIFY(nav.isCurrent(first));
    // In the rows that arrived in between, this is a second arrival of the same route, and the
    // count expects it to change nothing.
    nav.arrived(first);
    QCOMPARE(nav.count(), countAfterArrival);
}

void TestNavigator::pushFromNeedsTheCurrentPage_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("current page") << "current" << true;
    // A page may push before its own slide has ended; being current is enough.
    QTest::newRow("page entering") << "entering" << true;
    QTest::newRow("page leaving") << "leaving" << false;
    QTest::newRow("page under another") << "covered" << false;
    QTest::newRow("page under a sheet") << "underSheet" << false;
    // The page above still has a row while it slides out, but the page below is current again and
    // may push.
    QTest::newRow("page whose pushed page is leaving") << "abovePopped" << true;
    QTest::newRow("page not on the stack") << "unknown" << false;
    QTest::newRow("no page") << "none" << false;
}

void TestNavigator::pushFromNeedsTheCurrentPage()
{
    QFETCH(QString, situation);
    QFETCH(bool, allowed);

    Navigator nav;
    const int base = nav.push(nullptr, {}, RouteKind::FadeThrough);
    nav.arrived(base);
    int from = nav.push(nullptr);
    if (situation != QLatin1String("entering"))
        nav.arrived(from);
    if (situation == QLatin1String("leaving")) {
        QVERIFY(nav.pop());
    } else if (situation == QLatin1String("covered")) {
        nav.arrived(nav.push(nullptr));
    } else if (situation == QLatin1String("underSheet")) {
        nav.arrived(nav.pushSheet(nullptr));
    } else if (situation == QLatin1String("abovePopped")) {
        const int above = nav.pushFrom(from, Navigator::OnTop, nullptr);
        nav.arrived(above);
        QVERIFY(nav.popRoute(above)); // still sliding out
    } else if (situation == QLatin1String("unknown")) {
        // No route in this test gets this id, so it stands for a page that is not on the stack.
        from = 9999;
    } else if (situation == QLatin1String("none")) {
        from = 0;
    }

    // Taken after the setup because rows that are sliding out still count: in the "abovePopped"
    // case it is 3, and the allowed push makes it 4.
    const int before = nav.count();
    const int pushed = nav.pushFrom(from, Navigator::OnTop, nullptr);
    QCOMPARE(pushed != 0, allowed);
    QCOMPARE(nav.count(), before + (allowed ? 1 : 0));
}

// No GUI application is needed, since the pushes pass null components and no window is created.
QTEST_GUILESS_MAIN(TestNavigator)
#include "tst_navigator.moc"
