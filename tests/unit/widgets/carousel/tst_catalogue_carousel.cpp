/*
 * Tests the arithmetic and the timing of CarouselController without a view. Some cases call its
 * static helpers with tables of pages, distances and speeds; others build a controller, feed it
 * pointer positions through press, move and release or let its timer run, and read back position
 * and currentIndex. Position is a page number without ends, so it may be negative or pass the last
 * slide, and realIndex folds such a page onto a slide. The waits run the event loop, which the
 * animations and the timer need to advance.
 */
#include "utils/curves.h"
#include "widgets/carousel/carousel_controller.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

class TstCarousel : public QObject {
    Q_OBJECT

private slots:
    void realIndex_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 0 << 8 << 0;
        QTest::newRow("eighth") << 7 << 8 << 7;
        QTest::newRow("after the eighth, the first") << 8 << 8 << 0;
        QTest::newRow("before the first, the last") << -1 << 8 << 7;
        // -17 + 3 * 8 = 7: a negative page has to wrap upwards, where the remainder operator of
        // C++ would give -1.
        QTest::newRow("far back") << -17 << 8 << 7;
        QTest::newRow("one slide") << -3 << 1 << 0;
        // With no slides the answer is 0, and a remainder by zero must not be reached.
        QTest::newRow("no slides") << 5 << 0 << 0;
    }

    void realIndex()
    {
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(CarouselController::realIndex(page, count), expected);
    }

    // Slots cover the pages around the centre, and a page keeps its slot as the centre moves.
    void slotsAreStable()
    {
        const int nSlots = CarouselController::slotCountFor(0.8);
        QCOMPARE(nSlots, 5);
        QCOMPARE(CarouselController::slotCountFor(1.0), 3);
        for (int centre = -7; centre <= 7; ++centre) {
            QSet<int> pages;
            for (int s = 0; s < nSlots; ++s) {
                const int page = CarouselController::pageForSlot(s, nSlots, centre);
                pages.insert(page);
                const int next = CarouselController::pageForSlot(s, nSlots, centre + 1);
                // Only the slot of the page that drops out may change: from centre 0 to 1, page -2
                // leaves and its slot takes page 3, the new right edge.
                QVERIFY(next == page || next == centre + 1 + 2);
            }
            QCOMPARE(pages, (QSet<int>{centre - 2, centre - 1, centre, centre + 1, centre + 2}));
        }
    }

    // The centre slide is whole, the others shrink with distance; the neighbours of a
    // slide taking 0.8 of the width still show at both sides.
    void enlargeScale()
    {
        QCOMPARE(CarouselController::enlargeScale(0), 1.0);
        QCOMPARE(CarouselController::enlargeScale(4), 0.0);
        QCOMPARE(CarouselController::enlargeScale(-1), CarouselController::enlargeScale(1));
        double previous = 1.0;
        for (double d = 0.25; d <= 3.5; d += 0.25) {
            const double s = CarouselController::enlargeScale(d);
            QVERIFY(s < previous);
            previous = s;
        }
        CarouselController c;
        c.setViewWidth(450);
        c.setViewportFraction(0.8);
        c.setEnlargeCenter(true);
        c.setCount(3);
        const double w = c.slideWidth();
        // slideX gives the unscaled box, which shrinks about its middle. For the next slide that
        // middle is 405 + 180 = 585, so its left edge is inside the 450 px view only if the scale
        // is above 0.75.
        const double neighbourLeftEdge = c.slideX(1) + w / 2 - c.slideScale(1) * w / 2;
        QVERIFY(neighbourLeftEdge < 450);
        const double previousRightEdge = c.slideX(-1) + w / 2 + c.slideScale(-1) * w / 2;
        QVERIFY(previousRightEdge > 0);
    }

    void snapTarget_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<int>("target");
        QTest::newRow("rest, short drag") << 3.2 << 0.0 << 3;
        QTest::newRow("rest, past half") << 3.6 << 0.0 << 4;
        // Positive speed leads to higher pages, and a fling overrides rounding: 3.2 would
        // otherwise fall back to 3.
        QTest::newRow("fling forwards") << 3.2 << 400.0 << 4;
        QTest::newRow("fling back") << 3.8 << -400.0 << 3;
        QTest::newRow("slow move counts as rest") << 3.3 << 20.0 << 3;
        QTest::newRow("fling past half stays one page") << 3.7 << 2000.0 << 4;
        QTest::newRow("before the first") << -0.3 << -400.0 << -1;
    }

    void snapTarget()
    {
        QFETCH(double, position);
        QFETCH(double, velocity);
        QFETCH(int, target);
        QCOMPARE(CarouselController::snapTarget(position, velocity, 360), target);
    }

    void geometry()
    {
        CarouselController c;
        c.setViewWidth(450);
        c.setViewportFraction(0.8);
        c.setEnlargeCenter(true);
        c.setCount(5);
        QCOMPARE(c.slideWidth(), 360.0);
        // (450 - 360) / 2 = 45 centres the slide, and each neighbour lies one slide width of 360
        // away.
        QCOMPARE(c.slideX(0), 45.0);
        QCOMPARE(c.slideX(1), 405.0);
        QCOMPARE(c.slideX(-1), -315.0);
        // A tap on the neighbours at either side belongs to them.
        QCOMPARE(c.slideIndexAt(225), 0);
        QCOMPARE(c.slideIndexAt(440), 1);
        QCOMPARE(c.slideIndexAt(10), 4);
    }

    void slotModel()
    {
        CarouselController c;
        // Attached while the model is still empty, so that it checks the row changes caused by
        // setCount in both directions.
        QAbstractItemModelTester tester(c.slideSlots(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        CarouselSlotModel *model = c.slideSlots();
        QCOMPARE(model->rowCount(), 0);
        c.setViewWidth(450);
        c.setCount(3);
        // There are more slots than slides, so slides repeat: pages -2 to 2 show slides 1, 2, 0,
        // 1, 2.
        QCOMPARE(model->rowCount(), 5);
        QSet<int> pages, indices;
        const auto roles = model->roleNames();
        for (int r = 0; r < model->rowCount(); ++r) {
            pages.insert(model->data(model->index(r), roles.key("page")).toInt());
            indices.insert(model->data(model->index(r), roles.key("slideIndex")).toInt());
        }
        QCOMPARE(pages, (QSet<int>{-2, -1, 0, 1, 2}));
        QCOMPARE(indices, (QSet<int>{0, 1, 2}));
        c.setCount(0);
        QCOMPARE(model->rowCount(), 0);
    }

    // Automatic advance goes forwards, animated, and wraps from the last slide to the first.
    void autoPlayWraps()
    {
        CarouselController c;
        c.setViewWidth(450);
        c.setAutoPlayInterval(60);
        c.setAutoPlayAnimationDuration(30);
        c.setCount(3);
        QSignalSpy changed(&c, &CarouselController::pageChanged);
        QVERIFY(!c.autoPlayActive());
        c.setAutoPlay(true);
        QVERIFY(c.autoPlayActive());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, 20000);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        QCOMPARE(changed.at(1).at(0).toInt(), 2);
        QCOMPARE(changed.at(2).at(0).toInt(), 0);
        for (const auto &args : changed)
            QCOMPARE(args.at(1).value<CarouselController::ChangeReason>(), CarouselController::Timed);
        // Slide 0 is reached as page 3, and its change is reported once the position passes half
        // way, so the animation may still be running here.
        QVERIFY(c.position() >= 2.5); // forwards, not back to page 0
    }

    void autoPlayNeedsTwoSlides()
    {
        CarouselController c;
        // The setting is remembered while there are too few slides and takes effect when setCount
        // brings a second one.
        c.setAutoPlay(true);
        QVERIFY(!c.autoPlayActive());
        c.setCount(1);
        QVERIFY(!c.autoPlayActive());
        c.setCount(2);
        QVERIFY(c.autoPlayActive());
    }

    // A touch holds the automatic advance; lifting it starts a full interval again.
    void touchPausesAutoPlay()
    {
        CarouselController c;
        c.setViewWidth(450);
        c.setAutoPlayInterval(40);
        c.setAutoPlayAnimationDuration(10);
        c.setCount(4);
        c.setAutoPlay(true);
        c.press(200);
        QVERIFY(c.pressed());
        QVERIFY(!c.autoPlayActive());
        // Longer than three intervals of 40 ms, so a timer left running would have advanced by
        // now.
        QTest::qWait(150);
        QCOMPARE(c.currentIndex(), 0);
        // release returns true for a tap, where the pointer stayed put, and false after a drag.
        QVERIFY(c.release(200)); // a tap
        QVERIFY(c.autoPlayActive());
        QTRY_COMPARE(c.currentIndex(), 1);
    }

    // A drag moves the slides with the pointer, settles on a whole slide, and keeps the
    // automatic advance paused until it has come to rest.
    void dragSettlesOnAWholeSlide()
    {
        CarouselController c;
        c.setViewWidth(450);
        c.setViewportFraction(0.8);
        c.setAutoPlayInterval(1000);
        c.setCount(5);
        c.setAutoPlay(true);
        QSignalSpy changed(&c, &CarouselController::pageChanged);
        c.press(400);
        // These 20 px only start the drag and do not count: the next move gives 200 / 360 = 0.56,
        // while 220 / 360 = 0.61 would fail the upper limit.
        c.move(380);
        QVERIFY(c.dragging());
        QVERIFY(!c.autoPlayActive());
        c.move(180); // 200 px of a 360 px slide, past half
        QVERIFY(c.position() > 0.5 && c.position() < 0.6);
        QCOMPARE(c.currentIndex(), 1);
        QTest::qWait(150); // hold still: no fling
        QVERIFY(!c.release(180));
        QVERIFY(c.animating());
        QVERIFY(!c.autoPlayActive());
        QTRY_VERIFY(!c.animating());
        QCOMPARE(c.position(), 1.0);
        QVERIFY(c.autoPlayActive());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).value<CarouselController::ChangeReason>(), CarouselController::Manual);

        // A short drag back settles where it was.
        c.press(100);
        // At most 50 / 360 = 0.14 of a slide back, so the nearest whole slide is still 1.
        c.move(150);
        QTest::qWait(150);
        c.release(150);
        QTRY_VERIFY(!c.animating());
        QCOMPARE(c.position(), 1.0);
    }

    void dragLeftOfTheFirstWraps()
    {
        CarouselController c;
        c.setViewWidth(450);
        c.setCount(4);
        c.press(100);
        c.move(120);
        // 280 px past the start of the drag is more than half a slide even if a slide filled the
        // 450 px view, so it settles on page -1, which is slide 3 of four.
        c.move(400);
        QTest::qWait(150);
        c.release(400);
        QTRY_VERIFY(!c.animating());
        QCOMPARE(c.position(), -1.0);
        QCOMPARE(c.currentIndex(), 3);
    }

    void animateToPage_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("first to fifth") << 0 << 4;
        QTest::newRow("fifth to second") << 4 << 1;
        QTest::newRow("same") << 3 << 3;
        // Runs back through the pages to position 0, unlike the automatic advance, which would go
        // on to page 8.
        QTest::newRow("last to first") << 7 << 0;
    }

    void animateToPage()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        CarouselController c;
        c.setViewWidth(450);
        c.setCount(8);
        c.jumpToPage(from);
        QCOMPARE(c.currentIndex(), from);
        QSignalSpy changed(&c, &CarouselController::pageChanged);
        c.animateToPage(to, 60);
        QTRY_VERIFY(!c.animating());
        QCOMPARE(c.currentIndex(), to);
        QCOMPARE(c.position(), double(to));
        for (const auto &args : changed)
            QCOMPARE(args.at(1).value<CarouselController::ChangeReason>(), CarouselController::Controller);
    }

    void initialPage()
    {
        CarouselController c;
        // Set while there are no slides yet, the page must be kept until setCount makes it valid.
        c.setInitialPage(6);
        c.setCount(8);
        QCOMPARE(c.currentIndex(), 6);
        QCOMPARE(c.position(), 6.0);
    }

    // The Qt easing curve the carousel animates with is the app's fast-out-slow-in.
    void fastOutSlowIn()
    {
        const QEasingCurve curve = fastOutSlowInCurve();
        // The limit is a little over 1 because repeated additions of 0.05 may not give exactly 1,
        // and the end point should still be tested.
        for (double t = 0; t <= 1.0001; t += 0.05)
            QVERIFY2(qAbs(curve.valueForProgress(t) - Curves::cubic(0.4, 0, 0.2, 1, t)) < 2e-3,
                     qPrintable(QString::number(t)));
    }
};

QTEST_MAIN(TstCarousel)
#include "tst_catalogue_carousel.moc"
