/*
 * Checks the pulse and the named easing curves against values worked out apart from the code under
 * test. The pulse goes from time to a controller position, and from there through the ease-in
 * curve to an opacity. The named curves are compared at several points with a Bézier solver of the
 * test's own, both as the point lists that QML takes and, where one exists, as a function called
 * by name.
 */
#include "utils/curves.h"

#include <QEasingCurve>
#include <QTest>

using orvane::Curves;

class TestCurves : public QObject {
    Q_OBJECT
private slots:
    void pulseController_data();
    void pulseController();
    void pulseOpacityFollowsEaseInBothWays();
    void namedCurves_data();
    void namedCurves();
};

namespace {

// The cubic Bézier (0,0)-(x1,y1)-(x2,y2)-(1,1) at x = t, solved independently: bisect x(s) = t,
// then read y(s).
double solveBezier(double x1, double y1, double x2, double y2, double t)
{
    // One coordinate of the curve. The start point is 0 and drops out, and the end point is 1,
    // which leaves the bare s³ term.
    auto bez = [](double a, double b, double s) {
        return 3 * a * s * (1 - s) * (1 - s) + 3 * b * s * s * (1 - s) + s * s * s;
    };
    double lo = 0, hi = 1;
    // Bisection works because x grows with s when both control points have x between 0 and 1.
    // Sixty halvings narrow the interval to the limits of a double.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (bez(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return bez(y1, y2, (lo + hi) / 2);
}

} // namespace

void TestCurves::pulseController_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<bool>("saw");
    QTest::addColumn<double>("value");

    // The plain pulse climbs for 2000 ms and falls for 2000 ms, so a cycle takes 4000 ms, and 5000
    // ms shows what 1000 ms shows.
    QTest::newRow("start") << 0.0 << false << 0.0;
    QTest::newRow("rising") << 1000.0 << false << 0.5;
    QTest::newRow("top") << 2000.0 << false << 1.0;
    QTest::newRow("falling") << 3000.0 << false << 0.5;
    QTest::newRow("cycle end") << 4000.0 << false << 0.0;
    QTest::newRow("next cycle") << 5000.0 << false << 0.5;
    QTest::newRow("saw rising") << 1000.0 << true << 0.5;
    // The saw has no falling half: at 2000 ms it is back at 0, and 2500 ms is 500 / 2000 = 0.25 of
    // the next climb.
    QTest::newRow("saw jumps back") << 2000.0 << true << 0.0;
    QTest::newRow("saw again") << 2500.0 << true << 0.25;
}

void TestCurves::pulseController()
{
    QFETCH(double, ms);
    QFETCH(bool, saw);
    QFETCH(double, value);
    QCOMPARE(Curves::pulseController(ms, saw), value);
}

void TestCurves::pulseOpacityFollowsEaseInBothWays()
{
    QCOMPARE(Curves::pulseOpacity(Curves::pulseController(0)), 0.0);
    // The opacity peaks at 0.8 and not at 1, so the curve's value is scaled by 0.8.
    QCOMPARE(Curves::pulseOpacity(Curves::pulseController(2000)), 0.8);
    // Falling uses the same ease-in curve, not its mirror: 3 s shows what 1 s shows.
    QCOMPARE(Curves::pulseOpacity(Curves::pulseController(3000)),
             Curves::pulseOpacity(Curves::pulseController(1000)));
    // Halfway in time, the ease-in curve has reached only about 0.315, which gives an opacity near
    // 0.25. A linear pulse would give 0.4 and fail.
    const double mid = Curves::pulseOpacity(0.5);
    QVERIFY2(mid > 0.8 * 0.30 && mid < 0.8 * 0.33, qPrintable(QString::number(mid)));
    // An ease-in animation run backwards from 1 to 0 would give 0.8 × (1 − easeIn(0.5)) here instead.
    QVERIFY(qAbs(mid - 0.8 * (1 - Curves::easeIn(0.5))) > 0.1);
}

// Each named curve, as a function (where C++ calls one) and as the list that QML animations
// take as easing.bezierCurve, draws the cubic Bézier of its control points.
void TestCurves::namedCurves_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("list");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");

    QTest::newRow("easeIn") << "easeIn"
                            << "easeInBezier" << 0.42 << 0.0 << 1.0 << 1.0;
    QTest::newRow("easeOut") << "easeOut"
                             << "easeOutBezier" << 0.0 << 0.0 << 0.58 << 1.0;
    // An empty function name means that only the list is checked.
    QTest::newRow("easeInOut") << ""
                               << "easeInOutBezier" << 0.42 << 0.0 << 0.58 << 1.0;
    QTest::newRow("fastLinearToSlowEaseIn") << ""
                                            << "fastLinearToSlowEaseInBezier" << 0.18 << 1.0 << 0.04 << 1.0;
}

void TestCurves::namedCurves()
{
    QFETCH(QString, function);
    QFETCH(QString, list);
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);

    // An instance is needed because the lists and functions are looked up by name through the
    // meta-object, the way QML reaches them.
    Curves curves;
    const QVariantList points = curves.property(list.toLatin1()).toList();
    // A misspelt property name gives an empty list, which stops the test here before the points
    // are read by index.
    QCOMPARE(points.size(), 6);
    // As Qt reads Easing.Bezier: control point, control point, end point.
    QEasingCurve eased(QEasingCurve::BezierSpline);
    // The segment starts at (0,0) by itself, so six numbers describe it: two control points and
    // the end point.
    eased.addCubicBezierSegment(QPointF(points[0].toReal(), points[1].toReal()),
                                QPointF(points[2].toReal(), points[3].toReal()),
                                QPointF(points[4].toReal(), points[5].toReal()));
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        const double expected = solveBezier(x1, y1, x2, y2, t);
        // The tolerance of 0.01 leaves room for the approximation in each solver, yet is small
        // enough to tell the curves apart.
        QVERIFY2(qAbs(eased.valueForProgress(t) - expected) < 0.01,
                 qPrintable(QStringLiteral("list, t=%1").arg(t)));
        if (function.isEmpty())
            continue;
        double got = 0;
        // The call fails if the function is not invokable or its signature is not double to
        // double, so a renamed one is noticed at run time.
        QVERIFY(QMetaObject::invokeMethod(&curves, function.toLatin1(), Q_RETURN_ARG(double, got),
                                          Q_ARG(double, t)));
        QVERIFY2(qAbs(got - expected) < 0.01,
                 qPrintable(QStringLiteral("t=%1 got %2 expected %3").arg(t).arg(got).arg(expected)));
    }
}

QTEST_GUILESS_MAIN(TestCurves)
#include "tst_curves.moc"
