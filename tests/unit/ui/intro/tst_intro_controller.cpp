/*
 * Checks the intro's page logic without a window: each test puts a fractional scroll position or a
 * control move into an IntroController, or calls its static helpers, and compares what the screen
 * would show. Texts, images and dots come from static calls that need no object. beginControlMove
 * hands out a token that endControlMove takes back, and while a move runs the buttons answer
 * differently from what the position alone would give.
 */
#include "ui/intro/intro_controller.h"

#include <QTest>

using orvane::IntroController;

class TestIntroState : public QObject {
    Q_OBJECT
private slots:
    void texts();
    void controlsByPosition_data();
    void controlsByPosition();
    void dotsBlend_data();
    void dotsBlend();
    void controlMoveMakesNextAndDoneInert();
    void skipHidesWhileSkipping();
    void skipOutlivesTheChangeItReplaced();
};

void TestIntroState::texts()
{
    QCOMPARE(IntroController::titles(), (QStringList{"Multiple types of services  ", "Easy online payment",
                                                     "Book your appointment online"}));
    QCOMPARE(IntroController::imageSource(0), QStringLiteral("qrc:/assets/intro_c.png"));
    QCOMPARE(IntroController::imageSource(2), QStringLiteral("qrc:/assets/intro_a.png"));
    QCOMPARE(IntroController::imagePadding(1), 16.0);
    QCOMPARE(IntroController::imagePadding(2), 0.0);
}

void TestIntroState::controlsByPosition_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("done");

    QTest::newRow("first") << 0.0 << 0 << true << false;
    // The page is the nearest whole number: 0.6 already counts as page 1, while 1.49 is still page
    // 1, so Done stays away until page 2 is the nearer one.
    QTest::newRow("near second") << 0.6 << 1 << true << false;
    QTest::newRow("second") << 1.0 << 1 << true << false;
    QTest::newRow("just before third") << 1.49 << 1 << true << false;
    QTest::newRow("third") << 2.0 << 2 << false << true;
    // 2.3 and -0.4 lie outside the pages but are nearest to 2 and 0, so a bounce at either end
    // leaves the controls as they were.
    QTest::newRow("overscroll past end") << 2.3 << 2 << false << true;
    QTest::newRow("overscroll before start") << -0.4 << 0 << true << false;
}

void TestIntroState::controlsByPosition()
{
    QFETCH(double, position);
    QFETCH(int, page);
    QFETCH(bool, skip);
    QFETCH(bool, done);

    IntroController s;
    s.setPosition(position);
    QCOMPARE(s.currentPage(), page);
    QCOMPARE(s.skipVisible(), skip);
    QCOMPARE(s.doneShown(), done);
    // -1 means there is nowhere to go. Otherwise the target counts from the rounded page, so at
    // 0.6 it is 2 and not 1.
    QCOMPARE(s.nextTarget(), done ? -1 : page + 1);
}

void TestIntroState::dotsBlend_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("dot");
    QTest::addColumn<double>("width");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("current") << 0.0 << 0 << 22.0 << QRgb(0xFFE3E2E2);
    QTest::newRow("one away") << 0.0 << 1 << 10.0 << QRgb(0xFF6C30BD);
    QTest::newRow("two away") << 0.0 << 2 << 10.0 << QRgb(0xFF6C30BD);
    // Halfway, both dots look alike: width (22 + 10) / 2 = 16, and red (0xE3 + 0x6C) / 2 = 167.5,
    // written here as 0xA8 = 168.
    QTest::newRow("half way, leaving") << 0.5 << 0 << 16.0 << qRgb(0xA8, 0x89, 0xD0);
    QTest::newRow("half way, arriving") << 0.5 << 1 << 16.0 << qRgb(0xA8, 0x89, 0xD0);
}

void TestIntroState::dotsBlend()
{
    QFETCH(double, position);
    QFETCH(int, dot);
    QFETCH(double, width);
    QFETCH(QRgb, color);

    QCOMPARE(IntroController::dotWidth(dot, position), width);
    const QColor c = IntroController::dotColor(dot, position);
    // A channel may be off by one, because a midpoint such as 167.5 can end up as 167 or 168.
    QVERIFY2(qAbs(c.red() - qRed(color)) <= 1 && qAbs(c.green() - qGreen(color)) <= 1 &&
                 qAbs(c.blue() - qBlue(color)) <= 1,
             qPrintable(c.name()));
}

void TestIntroState::controlMoveMakesNextAndDoneInert()
{
    IntroController s;
    const int move = s.beginControlMove(false);
    // The position is still 0, where the target would be 1, so the -1 comes from the running move.
    QCOMPARE(s.nextTarget(), -1);
    s.setPosition(2);
    QVERIFY(!s.doneEnabled());
    s.endControlMove(move);
    QVERIFY(s.doneEnabled());
}

void TestIntroState::skipHidesWhileSkipping()
{
    IntroController s;
    QCOMPARE(s.skipTarget(), 2);
    const int move = s.beginControlMove(true);
    QVERIFY(!s.skipVisible());
    QCOMPARE(s.skipTarget(), -1);
    // At rest, position 1.0 shows Skip; passing it during a skip must not make the button flash
    // up.
    s.setPosition(1.0);
    QVERIFY(!s.skipVisible());
    s.setPosition(2.0);
    s.endControlMove(move);
    QVERIFY(!s.skipVisible()); // on the last page
    s.setPosition(1.0);        // swiping back brings it back
    QVERIFY(s.skipVisible());
}

// Skip pressed while Next still runs: the end of Next's change (its animation is stopped to
// make way) must not end the skip.
void TestIntroState::skipOutlivesTheChangeItReplaced()
{
    IntroController s;
    const int next = s.beginControlMove(false);
    const int skip = s.beginControlMove(true);
    // This token belongs to the replaced move, so it must leave the newer one running.
    s.endControlMove(next);
    QVERIFY(s.skipping());
    QVERIFY(s.controlMoving());
    QVERIFY(!s.skipVisible());
    QCOMPARE(s.nextTarget(), -1);
    s.setPosition(2.0);
    QVERIFY(!s.doneEnabled());
    s.endControlMove(skip);
    QVERIFY(!s.skipping());
    QVERIFY(s.doneEnabled());
    s.endControlMove(skip); // a second end of the same change changes nothing
    QVERIFY(s.doneEnabled());
}

// No GUI application is needed: QColor is a plain value and nothing here opens a window.
QTEST_GUILESS_MAIN(TestIntroState)
#include "tst_intro_controller.moc"
