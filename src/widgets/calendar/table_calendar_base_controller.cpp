/*
 * Keeps the pager's page and the focused day in agreement. Bounds and focus set before
 * componentComplete are only stored; that call opens the pager on the focused day's week, and
 * later changes reach it at once. A day from above travels through setFocusedDay and _updatePage
 * to the pager, while page reports come back through onPageReported. Both paths share
 * _previousIndex, the page last settled on, and _pageCallbackDisabled, which marks moves started
 * here.
 */
#include "widgets/calendar/table_calendar_base_controller.h"

#include "widgets/calendar/widgets/calendar_core.h"
#include "widgets/calendar/widgets/calendar_core_controller.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvane {

TableCalendarBaseController::TableCalendarBaseController(QObject *parent)
    : QObject(parent), _pageHeight(_getPageHeight(1)),
      m_boundedHeight(std::numeric_limits<double>::infinity()),
      _pageController(new CalendarPageController(this)),
      m_core(new CalendarCoreController(_pageController, this))
{
    connect(m_core, &CalendarCoreController::pageChangeReported, this,
            &TableCalendarBaseController::onPageReported);
}

void TableCalendarBaseController::classBegin() {}

// The body is created once its inputs are in: QML calls this after setting them, C++ callers
// call it themselves.
void TableCalendarBaseController::componentComplete()
{
    if (m_created)
        return;
    m_created = true;
    m_core->setBounds(m_earliestDay, m_latestDay);
    setPageHeight(_getPageHeight(m_core->geometry()._getRowCount(_focusedDay)));
    const int initialPage = _calculateFocusedPage(m_earliestDay, _focusedDay);
    _pageController->setPages(m_core->pageCount(), initialPage);
    // Sent only after the pager has its page count and start page, so a listener can use the
    // controller straight away.
    emit controllerReady(_pageController);
    setPreviousIndex(initialPage);
    _pageCallbackDisabled = false;
    syncCore();
}

void TableCalendarBaseController::setEarliestDay(QDate day)
{
    if (m_earliestDay == day)
        return;
    m_earliestDay = day;
    emit earliestDayChanged();
    if (m_created)
        syncBounds();
}

void TableCalendarBaseController::setLatestDay(QDate day)
{
    if (m_latestDay == day)
        return;
    m_latestDay = day;
    emit latestDayChanged();
    if (m_created)
        syncBounds();
}

void TableCalendarBaseController::setFocusedDay(QDate day)
{
    if (_focusedDay == day)
        return;
    _focusedDay = day;
    emit focusedDayChanged();
    if (!m_created)
        return;
    syncCore();
    _updatePage(true);
}

void TableCalendarBaseController::setBoundedHeight(double height)
{
    if (m_boundedHeight == height || (std::isinf(m_boundedHeight) && std::isinf(height)))
        return;
    m_boundedHeight = height;
    m_core->setBoundedHeight(height);
    emit boundedHeightChanged();
    emit boxHeightChanged();
}

double TableCalendarBaseController::boxHeight() const
{
    // Zero is a real bound and gives a box of height 0. Negative, infinite and NaN heights fall
    // back to the page height, the rule CalendarCore::rowHeight also follows.
    if (std::isfinite(m_boundedHeight) && m_boundedHeight >= 0)
        return m_boundedHeight;
    return _pageHeight;
}

int TableCalendarBaseController::_getDaysBefore(QDate day) const
{
    return daysBeforeInWeek(day, m_startingDay);
}

QDate TableCalendarBaseController::_firstDayOfWeek(QDate day) const
{
    return firstDayOfWeek(day, m_startingDay);
}

int TableCalendarBaseController::_getWeekCount(QDate first, QDate last) const
{
    return weekCount(first, last, m_startingDay);
}

int TableCalendarBaseController::_calculateFocusedPage(QDate startDay, QDate focusedDay) const
{
    return _getWeekCount(startDay, focusedDay);
}

double TableCalendarBaseController::_getPageHeight(int rowCount)
{
    return CalendarCore::kDaysOfWeekHeight + rowCount * CalendarCore::kRowHeight;
}

void TableCalendarBaseController::_updatePage(bool animate)
{
    const int current = _calculateFocusedPage(m_earliestDay, _focusedDay);
    const int last = _calculateFocusedPage(m_earliestDay, m_latestDay);

    // Raised before the pager is touched: a report can arrive while the calls below still run, and
    // onPageReported would pass it on as the user's own turn.
    if (current != _previousIndex || current == 0 || current == last)
        _pageCallbackDisabled = true;

    if (animate) {
        // From page 1 to 5 the pager jumps to 4 and slides to 5; from 5 to 1 it jumps to 2 and
        // slides to 1.
        if (std::abs(current - _previousIndex) > 1) {
            // Far away: land next to the target first so that only one page slides in.
            _pageController->jumpToPage(current > _previousIndex ? current - 1 : current + 1);
        }
        _pageController->animateToPage(current, kPageAnimationMs);
    } else {
        _pageController->jumpToPage(current);
    }

    setPreviousIndex(current);
    syncCore();
    setPageHeight(_getPageHeight(m_core->geometry()._getRowCount(_focusedDay)));
    // Lowered here as well, since a move that brings no report would otherwise leave it up and
    // swallow the user's next turn.
    _pageCallbackDisabled = false;
}

void TableCalendarBaseController::onPageReported(int index, QDate focusedDay)
{
    if (!_pageCallbackDisabled) {
        if (!isSameDay(_focusedDay, focusedDay)) {
            // Stored directly, because setFocusedDay would send the pager off again to a page it
            // has already reached.
            _focusedDay = focusedDay;
            emit focusedDayChanged();
        }
        setPreviousIndex(index);
        syncCore();
        // Sent last, once day, page and core agree. If a listener hands the same day back,
        // setFocusedDay finds it unchanged and stops.
        emit pageTurned(focusedDay);
    }
    _pageCallbackDisabled = false;
}

void TableCalendarBaseController::syncCore()
{
    // Day and page go together because CalendarCore works out the focused day of other pages by
    // their distance from this one.
    m_core->setFocus(_focusedDay, _previousIndex);
}

void TableCalendarBaseController::syncBounds()
{
    m_core->setBounds(m_earliestDay, m_latestDay);
    _pageController->setPageCount(m_core->pageCount());
}

void TableCalendarBaseController::setPreviousIndex(int index)
{
    if (_previousIndex == index)
        return;
    _previousIndex = index;
    emit previousIndexChanged();
}

void TableCalendarBaseController::setPageHeight(double height)
{
    if (_pageHeight == height)
        return;
    _pageHeight = height;
    emit pageHeightChanged();
    emit boxHeightChanged();
}

} // namespace orvane
