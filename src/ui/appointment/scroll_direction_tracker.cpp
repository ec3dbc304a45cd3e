/*
 * Derives a scroll direction from successive offsets while userScrolling is set, and returns to
 * Idle when it is cleared.
 */
#include "scroll_direction_tracker.h"

#include <QtMath>
#include <cmath>

namespace orvane {

void ScrollDirectionTracker::setPosition(qreal position)
{
    // qFuzzyCompare() is relative and unreliable around zero, so both sides are shifted by 1.
    if (qFuzzyCompare(m_position + 1, position + 1))
        return;
    const qreal previous = m_position;
    m_position = position;
    emit positionChanged();
    // The offset is already stored, so the next drag is compared with where the page really is.
    if (!m_userScrolling)
        return;
    setDirection(position > previous ? Reverse : Forward);
    emit scrolled(m_direction);
}

void ScrollDirectionTracker::setUserScrolling(bool scrolling)
{
    if (m_userScrolling == scrolling)
        return;
    m_userScrolling = scrolling;
    emit userScrollingChanged();
    if (!scrolling)
        setDirection(Idle);
}

void ScrollDirectionTracker::setDirection(Direction direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    emit directionChanged();
}

qreal ScrollDirectionTracker::targetFor(Direction direction)
{
    switch (direction) {
    case Forward:
        return 1;
    case Reverse:
        return 0;
    case Idle:
        break;
    }
    return -1;
}

int ScrollDirectionTracker::remainingMs(qreal from, qreal to, int fullMs)
{
    // From 0.25 to 1 with fullMs 200, the part is 0.75 and the result 150.
    const qreal part = qBound<qreal>(0, std::abs(to - from), 1);
    return qRound(part * fullMs);
}

} // namespace orvane
