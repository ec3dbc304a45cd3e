#include "utils/slide_route.h"

#include <QtGlobal>

namespace orvane {

QPointF SlideRoute::startOffset(RouteKind::Kind kind)
{
    switch (kind) {
    case RouteKind::SlideRight:
        return {-1.0, 0.0};
    case RouteKind::SlideLeft:
        return {1.0, 0.0};
    case RouteKind::SlideTop:
    case RouteKind::Sheet:
        return {0.0, 1.0};
    case RouteKind::SlideBottom:
        return {0.0, -1.0};
    case RouteKind::FadeThrough:
        break;
    }
    return {0.0, 0.0};
}

QPointF SlideRoute::offsetAt(int kind, double t)
{
    const double clamped = qBound(0.0, t, 1.0);
    return startOffset(static_cast<RouteKind::Kind>(kind)) * (1.0 - clamped);
}

int SlideRoute::forwardDuration(int kind)
{
    switch (kind) {
    case RouteKind::FadeThrough:
        return 0;
    case RouteKind::Sheet:
        return 250; // bottom sheets rise a little faster than pages
    default:
        return 300;
    }
}

int SlideRoute::reverseDuration(int kind)
{
    // The page route's reverse default also serves the initial route.
    return kind == RouteKind::Sheet ? 200 : 300;
}

} // namespace orvane
