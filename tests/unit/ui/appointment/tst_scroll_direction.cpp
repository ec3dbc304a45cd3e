/*
 * Feeds scripted scroll offsets to a ScrollDirectionTracker and checks the direction it settles
 * on, the signals it sends, and the static helpers that give an animation its target and remaining
 * time. Qt Test runs direction() and remaining() once per row of the matching _data function.
 * Columns are fetched by name, so the strings and types in both places must agree.
 */
#include "ui/appointment/scroll_direction_tracker.h"

#include <QSignalSpy>
#include <QTest>

using orvane::ScrollDirectionTracker;
using Direction = ScrollDirectionTracker::Direction;

// A step of a scroll: the customer's hand on the page or not, and the page's offset.
struct Step {
    bool byUser;
    qreal position;
};
// The steps column holds this list as a QVariant, so the type is made known to the meta-type
// system once Step is complete.
Q_DECLARE_METATYPE(QList<Step>)

class TestScrollDirection : public QObject {
    Q_OBJECT
private slots:
    void direction_data();
    void direction();
    void everyMovementIsReported();
    void remaining_data();
    void remaining();
};

void TestScrollDirection::direction_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("direction");

    QTest::newRow("nothing yet") << QList<Step>{} << int(ScrollDirectionTracker::Idle);
    QTest::newRow("further down") << QList<Step>{{true, 0}, {true, 40}}
                                  << int(ScrollDirectionTracker::Reverse);
    QTest::newRow("back up") << QList<Step>{{true, 200}, {true, 180}} << int(ScrollDirectionTracker::Forward);
    QTest::newRow("the latest movement counts")
        << QList<Step>{{true, 10}, {true, 300}, {true, 290}} << int(ScrollDirectionTracker::Forward);
    // The last move is a single unit, 100 to 101, and already turns the direction back to Reverse.
    QTest::newRow("down again after up")
        << QList<Step>{{true, 300}, {true, 100}, {true, 101}} << int(ScrollDirectionTracker::Reverse);
    // Content growing or code moving the page is not the customer scrolling.
    QTest::newRow("moved by code") << QList<Step>{{false, 0}, {false, 500}}
                                   << int(ScrollDirectionTracker::Idle);
    // The offset stays at 80 when the hand lifts, so the return to Idle comes from the flag and
    // not from a movement.
    QTest::newRow("hand lifted: idle")
        << QList<Step>{{true, 0}, {true, 80}, {false, 80}} << int(ScrollDirectionTracker::Idle);
    QTest::newRow("a code jump after lifting stays idle")
        << QList<Step>{{true, 80}, {false, 80}, {false, 0}} << int(ScrollDirectionTracker::Idle);
    QTest::newRow("the same offset again is no movement")
        << QList<Step>{{true, 50}, {true, 20}, {true, 20}} << int(ScrollDirectionTracker::Forward);
}

void TestScrollDirection::direction()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, direction);

    ScrollDirectionTracker tracker;
    for (const Step &step : steps) {
        // The flag goes first so that each offset arrives under its own step's hand state. In the
        // other order it would be judged by the previous step's.
        tracker.setUserScrolling(step.byUser);
        tracker.setPosition(step.position);
    }
    QCOMPARE(int(tracker.direction()), direction);
}

void TestScrollDirection::everyMovementIsReported()
{
    ScrollDirectionTracker tracker;
    QSignalSpy scrolled(&tracker, &ScrollDirectionTracker::scrolled);
    QSignalSpy changed(&tracker, &ScrollDirectionTracker::directionChanged);
    tracker.setUserScrolling(true);
    tracker.setPosition(10);
    tracker.setPosition(20);
    tracker.setPosition(30);
    tracker.setPosition(25);
    // The first move, to 10, is reported as well, so four calls give four signals.
    QCOMPARE(scrolled.size(), 4);
    // Index 2 is the move from 20 to 30, index 3 the move from 30 back to 25.
    QCOMPARE(scrolled.at(2).first().value<Direction>(), ScrollDirectionTracker::Reverse);
    QCOMPARE(scrolled.at(3).first().value<Direction>(), ScrollDirectionTracker::Forward);
    // Reverse once, then Forward: the direction itself changed twice.
    QCOMPARE(changed.size(), 2);
}

void TestScrollDirection::remaining_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("target");
    QTest::addColumn<int>("ms");

    QTest::newRow("hide from shown") << int(ScrollDirectionTracker::Reverse) << 1.0 << 0.0 << 200;
    QTest::newRow("show from hidden") << int(ScrollDirectionTracker::Forward) << 0.0 << 1.0 << 200;
    // Time shrinks with the distance left: from 0.5 to 1.0 is half of the full 200 ms, so 100
    // remain.
    QTest::newRow("interrupted half way back") << int(ScrollDirectionTracker::Forward) << 0.5 << 1.0 << 100;
    QTest::newRow("interrupted a quarter down") << int(ScrollDirectionTracker::Reverse) << 0.75 << 0.0 << 150;
    QTest::newRow("already there") << int(ScrollDirectionTracker::Reverse) << 0.0 << 0.0 << 0;
}

void TestScrollDirection::remaining()
{
    QFETCH(int, direction);
    QFETCH(qreal, from);
    QFETCH(qreal, target);
    QFETCH(int, ms);

    QCOMPARE(ScrollDirectionTracker::targetFor(Direction(direction)), target);
    QCOMPARE(ScrollDirectionTracker::remainingMs(from, target, 200), ms);
    // Idle has no target. The -1 lies outside the 0 to 1 range, so a caller can tell it from a
    // real one.
    QCOMPARE(ScrollDirectionTracker::targetFor(ScrollDirectionTracker::Idle), -1.0);
}

QTEST_GUILESS_MAIN(TestScrollDirection)
#include "tst_scroll_direction.moc"
