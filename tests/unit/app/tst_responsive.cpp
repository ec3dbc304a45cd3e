/*
 * Checks the arithmetic that fits a page to a window: the width it is laid out at, the width it is
 * shown at after scaling, its left offset and its band's name. A table feeds responsiveGeometry()
 * widths around the band edges, and a second test checks that the height is divided by the same
 * scale. The last test drives ResponsiveFrame through its setters and counts its change signals.
 */
#include "app/responsive.h"

#include <QSignalSpy>
#include <QTest>

using orvane::responsiveGeometry;

class TestResponsive : public QObject {
    Q_OBJECT
private slots:
    void bands_data();
    void bands();
    void heightFollowsScale();
    void frameRecomputesOnResize();
};

void TestResponsive::bands_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("layout");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("band");

    QTest::newRow("0 shows the background alone") << 0.0 << 0.0 << 0.0 << 0.0 << QString();
    // Below 450 the layout stays at 450 and is shrunk to fit, here by 400 / 450, and no band name
    // is given.
    QTest::newRow("400 scales 450 down") << 400.0 << 450.0 << 400.0 << 0.0 << QString();
    QTest::newRow("450 mobile") << 450.0 << 450.0 << 450.0 << 0.0 << "MOBILE";
    QTest::newRow("600 reflows") << 600.0 << 600.0 << 600.0 << 0.0 << "MOBILE";
    QTest::newRow("799 still mobile") << 799.0 << 799.0 << 799.0 << 0.0 << "MOBILE";
    QTest::newRow("800 tablet") << 800.0 << 800.0 << 800.0 << 0.0 << "TABLET";
    QTest::newRow("900 scales 800 up") << 900.0 << 800.0 << 900.0 << 0.0 << "TABLET";
    QTest::newRow("1000 second tablet") << 1000.0 << 1000.0 << 1000.0 << 0.0 << "TABLET";
    QTest::newRow("1199 scales 1000 up") << 1199.0 << 1000.0 << 1199.0 << 0.0 << "TABLET";
    QTest::newRow("1200 desktop") << 1200.0 << 1200.0 << 1200.0 << 0.0 << "DESKTOP";
    // The layout stays 1200 wide and the spare width is split evenly: (1500 - 1200) / 2 = 150 on
    // the left.
    QTest::newRow("1500 centred") << 1500.0 << 1200.0 << 1200.0 << 150.0 << "DESKTOP";
    QTest::newRow("2460 4K") << 2460.0 << 1200.0 << 1200.0 << 630.0 << "4K";
    // The margins are still the 630 of the row above and the middle grows instead: 3000 - 2 * 630
    // = 1740, a scale of 1.45.
    QTest::newRow("3000 4K scaled") << 3000.0 << 1200.0 << 1740.0 << 630.0 << "4K";
}

void TestResponsive::bands()
{
    QFETCH(double, window);
    QFETCH(double, layout);
    QFETCH(double, shown);
    QFETCH(double, x);
    QFETCH(QString, band);

    const auto g = responsiveGeometry(window, 900);
    QCOMPARE(g.layoutWidth, layout);
    QCOMPARE(g.shownWidth, shown);
    QCOMPARE(g.x, x);
    QCOMPARE(g.bandName, band);
    // The row for width 0 has a layout of 0, where the quotient would be 0 / 0.
    if (layout > 0)
        QCOMPARE(g.scale, shown / layout);
}

void TestResponsive::heightFollowsScale()
{
    // A scaled block still fills the window's height.
    const auto down = responsiveGeometry(400, 800);
    QCOMPARE(down.layoutHeight * down.scale, 800.0);
    QCOMPARE(down.layoutHeight, 900.0);
    const auto up = responsiveGeometry(900, 900);
    QCOMPARE(up.layoutHeight, 800.0);
}

void TestResponsive::frameRecomputesOnResize()
{
    orvane::ResponsiveFrame frame;
    QSignalSpy spy(&frame, &orvane::ResponsiveFrame::geometryChanged);
    frame.setWindowHeight(900);
    frame.setWindowWidth(900);
    QCOMPARE(frame.layoutWidth(), 800.0);
    frame.setWindowWidth(900); // no change, no signal
    // One signal came from the height and one from the first width.
    QCOMPARE(spy.count(), 2);
    frame.setWindowWidth(1500);
    QCOMPARE(frame.contentX(), 150.0);
    QCOMPARE(frame.scale(), 1.0);
}

QTEST_GUILESS_MAIN(TestResponsive)
#include "tst_responsive.moc"
