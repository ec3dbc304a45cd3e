#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// How a route brings its page in. The slide name tells the direction the page moves.
class RouteKind : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("enum holder")
public:
    enum Kind {
        FadeThrough, // instant, no effect (the initial route)
        SlideRight,  // enters from the left edge, moves rightwards
        SlideLeft,   // enters from the right edge
        SlideTop,    // enters from the bottom edge, moves upwards
        SlideBottom, // enters from the top edge
        Sheet,       // modal bottom sheet: rises from the bottom, not opaque
    };
    Q_ENUM(Kind)
};

// Route timing and geometry, shared by the navigator model and its view.
class SlideRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SlideRoute(QObject *parent = nullptr) : QObject(parent) {}

    // Start offset as a fraction of the page's own size.
    [[nodiscard]] static QPointF startOffset(RouteKind::Kind kind);
    // Offset (fraction of the page size) at animation value t: start × (1 − t), linear.
    Q_INVOKABLE static QPointF offsetAt(int kind, double t);
    Q_INVOKABLE static int forwardDuration(int kind);
    Q_INVOKABLE static int reverseDuration(int kind);
    Q_INVOKABLE static bool isOpaque(int kind) { return kind != RouteKind::Sheet; }
};

} // namespace orvane
