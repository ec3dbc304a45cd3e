/*
 * Checks how taps and drags on a row of five faces become a rating from 0 to 5. A tap names a face
 * by its position, while a drag gives a distance from the row's left edge that is turned into the
 * nearest step; both end in the same rating. The tests also pin when the dragging and rated
 * signals are sent, and which icon and colour belong to each face.
 */
#include "ui/review/sentiment_rating_controller.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using orvane::SentimentRatingController;

class TestSentimentRating : public QObject {
    Q_OBJECT
private slots:
    void tap_data();
    void tap();
    void distance_data();
    void distance();
    void dragFollowsTheFinger();
    void reportsOnlyNewRatings();
    void faces_data();
    void faces();
};

void TestSentimentRating::tap_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<int>("rating");

    QTest::newRow("nothing tapped") << QList<int>{} << 0;
    QTest::newRow("each face sets its position") << QList<int>{4} << 4;
    QTest::newRow("the last face") << QList<int>{5} << 5;
    QTest::newRow("the first face") << QList<int>{1} << 1;
    // With taps alone this is the way back to no rating: the first face switches between 1 and 0,
    // while other faces stay when tapped again.
    QTest::newRow("first face again goes back to 0") << QList<int>{1, 1} << 0;
    QTest::newRow("and a third time chooses it again") << QList<int>{1, 1, 1} << 1;
    QTest::newRow("another face twice stays") << QList<int>{3, 3} << 3;
    // The switch to 0 needs the rating to be exactly 1 already; coming from 4, the first face
    // simply sets 1.
    QTest::newRow("first face from a higher rating") << QList<int>{4, 1} << 1;
    QTest::newRow("down then up") << QList<int>{5, 2, 4} << 4;
    // Positions outside 1 to 5 are ignored and not clamped: 0 does not clear the rating, and 6
    // does not become 5.
    QTest::newRow("no face 0") << QList<int>{3, 0} << 3;
    QTest::newRow("no face 6") << QList<int>{2, 6} << 2;
    QTest::newRow("no negative face") << QList<int>{1, -1} << 1;
}

void TestSentimentRating::tap()
{
    QFETCH(QList<int>, taps);
    QFETCH(int, rating);

    SentimentRatingController control;
    for (int position : taps)
        control.tap(position);
    QCOMPARE(control.rating(), rating);
}

void TestSentimentRating::distance_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("rating");

    // Each face and the space after it is 56 wide; a finger counts to the nearest step.
    QTest::newRow("left edge") << 0.0 << 0;
    // 27.9 / 56 is just under 0.5 and gives 0, while 28 / 56 is exactly 0.5 and gives 1.
    QTest::newRow("just short of half a step") << 27.9 << 0;
    QTest::newRow("half a step rounds up") << 28.0 << 1;
    QTest::newRow("one step") << 56.0 << 1;
    QTest::newRow("just short of one and a half") << 83.9 << 1;
    QTest::newRow("one and a half") << 84.0 << 2;
    // 140 / 56 = 2.5 must give 3. Rounding halves to the even number would give 2 here, and 4 for
    // the 4.5 in the next row.
    QTest::newRow("on the third face") << 140.0 << 3;
    QTest::newRow("four and a half") << 252.0 << 5;
    QTest::newRow("just short of four and a half") << 251.9 << 4;
    QTest::newRow("row's end") << 280.0 << 5;
    // The result is held to 0 to 5: 2000 / 56 is about 35.7 and still gives 5.
    QTest::newRow("far beyond the right end") << 2000.0 << 5;
    QTest::newRow("left of the row") << -30.0 << 0;
    QTest::newRow("far left of the row") << -2000.0 << 0;
    // Converting NaN or an infinity to int is undefined in C++, so both have to be dealt with
    // before the conversion. NaN counts as no rating, infinity as the right end.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinitely right") << std::numeric_limits<double>::infinity() << 5;
}

void TestSentimentRating::distance()
{
    QFETCH(double, distance);
    QFETCH(int, rating);

    QCOMPARE(SentimentRatingController::ratingAtDistance(distance), rating);
}

void TestSentimentRating::dragFollowsTheFinger()
{
    SentimentRatingController control;
    QSignalSpy dragging(&control, &SentimentRatingController::draggingChanged);
    control.tap(2);
    control.beginDrag();
    QVERIFY(control.dragging());
    // 200 / 56 is about 3.57, so 4. Below, -10 is held at 0 and 130 / 56, about 2.32, gives 2.
    control.dragTo(200);
    QCOMPARE(control.rating(), 4);
    // A drag can reach 0 directly, without the repeated tap on the first face.
    control.dragTo(-10);
    QCOMPARE(control.rating(), 0);
    control.dragTo(130);
    QCOMPARE(control.rating(), 2);
    control.endDrag();
    QVERIFY(!control.dragging());
    // One signal for the start and one for the end; the moves in between send none.
    QCOMPARE(dragging.size(), 2);
    // The rating stays where the finger left it.
    QCOMPARE(control.rating(), 2);
}

void TestSentimentRating::reportsOnlyNewRatings()
{
    SentimentRatingController control;
    QSignalSpy rated(&control, &SentimentRatingController::rated);
    // The repeated tap on 3 leaves the rating alone and so must not be reported again.
    control.tap(3);
    control.tap(3);
    control.beginDrag();
    control.dragTo(170); // 3 again
    // 230 / 56 is about 4.1 and 240 / 56 about 4.3: two moves, but one new rating and one report.
    control.dragTo(230); // 4
    control.dragTo(240); // still 4
    control.endDrag();
    control.tap(1);
    // The second tap clears the rating, and that 0 is reported like any other change.
    control.tap(1);
    QList<int> reported;
    for (const QList<QVariant> &args : rated)
        reported.append(args.at(0).toInt());
    QCOMPARE(reported, (QList<int>{3, 4, 1, 0}));
}

void TestSentimentRating::faces_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("1") << 1 << "sentiment_very_dissatisfied" << QRgb(0xFFF44336);
    QTest::newRow("2") << 2 << "sentiment_dissatisfied" << QRgb(0xFFFF5252);
    QTest::newRow("3") << 3 << "sentiment_neutral" << QRgb(0xFFFFC107);
    QTest::newRow("4") << 4 << "sentiment_satisfied" << QRgb(0xFF8BC34A);
    QTest::newRow("5") << 5 << "sentiment_very_satisfied" << QRgb(0xFF4CAF50);
}

void TestSentimentRating::faces()
{
    QFETCH(int, position);
    QFETCH(QString, icon);
    QFETCH(QRgb, color);

    QCOMPARE(SentimentRatingController::faceIcon(position), icon);
    // rgba() includes the alpha byte, so a face that is not fully opaque would fail too.
    QCOMPARE(SentimentRatingController::faceColor(position).rgba(), color);
    // Every face has its icon in the packaged set.
    QVERIFY2(QFile::exists(QStringLiteral(":/assets/icons/%1.svg").arg(icon)), qPrintable(icon));
}

QTEST_MAIN(TestSentimentRating)
#include "tst_sentiment_rating.moc"
