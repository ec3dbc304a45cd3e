/*
 * Holds the day bounds, focus and height limit that the week pages are laid out from, and emits
 * the matching signal when a setter brings a different value. A page reported by the page
 * controller is paired with a focused day and passed on. That leaves the stored focus as it was;
 * it moves through setFocus.
 */
#include "widgets/calendar/widgets/calendar_core_controller.h"

#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <limits>

namespace orvane {

CalendarCoreController::CalendarCoreController(CalendarPageController *controller, QObject *parent)
    : QObject(parent), m_controller(controller), m_boundedHeight(std::numeric_limits<double>::infinity())
{
    // A null controller leaves the object usable as plain geometry, with no page reports.
    if (controller) {
        connect(controller, &CalendarPageController::pageReported, this, [this](int index) {
            emit pageChangeReported(index, m_core._getFocusedDay(m_core.focusedDay, index));
        });
    }
}

void CalendarCoreController::setBoundedHeight(double height)
{
    if (m_boundedHeight == height || (std::isinf(m_boundedHeight) && std::isinf(height)))
        return;
    m_boundedHeight = height;
    emit boundedHeightChanged();
}

void CalendarCoreController::setBounds(QDate earliestDay, QDate latestDay)
{
    if (m_core.earliestDay == earliestDay && m_core.latestDay == latestDay)
        return;
    m_core.earliestDay = earliestDay;
    m_core.latestDay = latestDay;
    emit geometryChanged();
}

void CalendarCoreController::setFocus(QDate focusedDay, int previousIndex)
{
    if (m_core.focusedDay == focusedDay && m_core.previousIndex == previousIndex)
        return;
    m_core.focusedDay = focusedDay;
    m_core.previousIndex = previousIndex;
    emit focusChanged();
}

} // namespace orvane
