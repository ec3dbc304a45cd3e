#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The app's easing curves as cubic Béziers, and the pulse of the action buttons.
class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The same curves for an animation's easing.bezierCurve (Easing.Bezier).
    Q_PROPERTY(QVariantList easeInBezier READ easeInBezier CONSTANT)
    Q_PROPERTY(QVariantList easeOutBezier READ easeOutBezier CONSTANT)
    Q_PROPERTY(QVariantList easeInOutBezier READ easeInOutBezier CONSTANT)
    Q_PROPERTY(QVariantList fastLinearToSlowEaseInBezier READ fastLinearToSlowEaseInBezier CONSTANT)
public:
    explicit Curves(QObject *parent = nullptr) : QObject(parent) {}

    // Value of the cubic Bézier (0,0)-(x1,y1)-(x2,y2)-(1,1) at progress t in [0, 1].
    [[nodiscard]] static double cubic(double x1, double y1, double x2, double y2, double t);

    Q_INVOKABLE static double easeIn(double t) { return cubic(0.42, 0, 1, 1, t); }
    Q_INVOKABLE static double easeOut(double t) { return cubic(0, 0, 0.58, 1, t); }

    static QVariantList easeInBezier() { return bezier(0.42, 0, 1, 1); }
    static QVariantList easeOutBezier() { return bezier(0, 0, 0.58, 1); }
    static QVariantList easeInOutBezier() { return bezier(0.42, 0, 0.58, 1); }
    static QVariantList fastLinearToSlowEaseInBezier() { return bezier(0.18, 1, 0.04, 1); }

    // Controller value of the pulse at a time: a triangle wave 0→1 in 2 s and back,
    // or, for the code-entry page, a saw-tooth 0→1 in 2 s then a jump to 0.
    Q_INVOKABLE static double pulseController(double elapsedMs, bool sawTooth = false);
    // The double-arrow icon's opacity for a controller value: 0.8 × easeIn(c).
    Q_INVOKABLE static double pulseOpacity(double controllerValue) { return 0.8 * easeIn(controllerValue); }

private:
    // Qt's form: both control points, then the end point (1, 1).
    static QVariantList bezier(qreal x1, qreal y1, qreal x2, qreal y2) { return {x1, y1, x2, y2, 1.0, 1.0}; }
};

} // namespace orvane
