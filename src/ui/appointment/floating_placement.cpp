/*
 * Predicts whether a floating item, moved vertically, would overlap a control, comparing both
 * rectangles in the floating item's parent coordinates.
 */
#include "ui/appointment/floating_placement.h"

#include <QQuickItem>
#include <QRectF>

namespace orvane {

bool FloatingPlacement::wouldCover(QQuickItem *floating, qreal bottom, QQuickItem *control)
{
    if (!floating || !control || !floating->parentItem() || floating == control ||
        floating->isAncestorOf(control) || control->isAncestorOf(floating))
        return false;
    const QRectF moved(floating->x(), bottom - floating->height(), floating->width(), floating->height());
    const QRectF used =
        control->mapRectToItem(floating->parentItem(), QRectF(0, 0, control->width(), control->height()));
    // Rectangles that merely share an edge do not intersect.
    return moved.intersects(used);
}

} // namespace orvane
