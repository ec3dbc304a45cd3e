/*
 * Turns the offsets of a drag into swipe signals; update() starts a drag itself if begin() was not
 * called.
 */
#include "widgets/calendar/calendar_swipe_detector.h"

#include <cmath>

namespace orvane {

void CalendarSwipeDetector::begin()
{
    m_dragging = true;
    m_lastY = 0;
    m_lastDirection = -1;
}

void CalendarSwipeDetector::update(double dy)
{
    if (!m_dragging)
        begin();
    const double moved = dy - m_lastY;
    if (std::abs(moved) <= threshold())
        return;
    // Stored even for a repeated direction: after -30 and -60, going back to -30 counts as 30
    // down.
    m_lastY = dy;
    const Direction direction = moved < 0 ? Up : Down;
    if (direction == m_lastDirection)
        return;
    m_lastDirection = direction;
    emit swiped(direction);
}

void CalendarSwipeDetector::end()
{
    m_dragging = false;
    m_lastY = 0;
    m_lastDirection = -1;
}

} // namespace orvane
