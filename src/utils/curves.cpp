/*
 * Computes easing values from a one-segment Qt spline and the pulse's position from elapsed time.
 */
#include "utils/curves.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>

namespace orvane {

double Curves::cubic(double x1, double y1, double x2, double y2, double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve.valueForProgress(t);
}

double Curves::pulseController(double elapsedMs, bool sawTooth)
{
    constexpr double kHalf = 2000;
    if (elapsedMs < 0)
        return 0;
    if (sawTooth)
        return std::fmod(elapsedMs, kHalf) / kHalf;
    const double phase = std::fmod(elapsedMs, 2 * kHalf);
    // At 2500 ms the triangle is falling: (4000 - 2500) / 2000 = 0.75, where the saw-tooth gives
    // 500 / 2000 = 0.25.
    return phase <= kHalf ? phase / kHalf : (2 * kHalf - phase) / kHalf;
}

} // namespace orvane
