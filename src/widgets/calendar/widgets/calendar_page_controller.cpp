/*
 * Keeps a fractional position in pages and, apart from it, the last reported page, and passes
 * moves between callers and the view. With a view attached, a jump or animation goes out as a
 * request, and the position follows from the offsets sent back through setViewOffset. Without one,
 * the position is set directly and no pageReported follows. Offsets go unreported while a resize
 * is repositioned and from beginGesture to endGesture; releaseGesture makes the report for a drag.
 */
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QtGlobal>

namespace orvane {

void CalendarPageController::setInitialPage(int page)
{
    page = clampPage(page);
    setPosition(page);
    // Moved together with the position, so that the view's first offset on this page does not
    // count as a turn.
    if (m_reportedPage != page) {
        m_reportedPage = page;
        emit currentPageChanged();
    }
}

void CalendarPageController::setPageCount(int count)
{
    count = qMax(0, count);
    if (m_pageCount == count)
        return;
    m_pageCount = count;
    emit pageCountChanged();
}

void CalendarPageController::setPages(int count, int initialPage)
{
    count = qMax(0, count);
    if (m_pageCount == count) {
        setInitialPage(initialPage);
        return;
    }
    // clampPage would use the old count here: going from 0 pages to 10, it would turn page 4 into
    // 0.
    const int page = qBound(0, initialPage, qMax(0, count - 1));
    setPosition(page);
    if (m_reportedPage != page) {
        m_reportedPage = page;
        emit currentPageChanged();
    }
    m_pageCount = count;
    emit pageCountChanged();
}

int CalendarPageController::clampPage(int page) const
{
    return qBound(0, page, qMax(0, m_pageCount - 1));
}

void CalendarPageController::setPosition(double position)
{
    // The 1 is added because qFuzzyCompare does not work against 0, which is the position of the
    // first page.
    if (qFuzzyCompare(m_position + 1, position + 1))
        return;
    m_position = position;
    emit pageChanged();
}

void CalendarPageController::jumpToPage(int page)
{
    if (m_pageCount == 0)
        return;
    page = clampPage(page);
    if (!hasView()) {
        setPosition(page);
        return;
    }
    emit jumpRequested(page);
}

void CalendarPageController::animateToPage(int page, int durationMs)
{
    if (m_pageCount == 0)
        return;
    page = clampPage(page);
    if (!hasView() || durationMs <= 0) {
        jumpToPage(page);
        return;
    }
    emit animateRequested(page, durationMs);
}

void CalendarPageController::nextPage(int durationMs)
{
    const int target = qRound(m_position) + 1;
    if (target > m_pageCount - 1)
        return;
    animateToPage(target, durationMs);
}

void CalendarPageController::previousPage(int durationMs)
{
    const int target = qRound(m_position) - 1;
    if (target < 0 || m_pageCount == 0)
        return;
    animateToPage(target, durationMs);
}

int CalendarPageController::snapTarget(int startPage, double velocity) const
{
    int target = qRound(m_position);
    if (velocity > kFlingVelocity)
        target = qMax(target, startPage + 1);
    else if (velocity < -kFlingVelocity)
        target = qMin(target, startPage - 1);
    // From page 3, a drag to 3.2 at 500 gives max(3, 4) = 4; a slow drag to 4.6 rounds to 5 and is
    // held to 4.
    target = qBound(startPage - 1, target, startPage + 1);
    return clampPage(target);
}

void CalendarPageController::attachView(double viewportWidth)
{
    m_attached = true;
    // Zeroed so that setViewportWidth sees a change and asks for the jump even when the width is
    // the same as before.
    m_width = 0;
    setViewportWidth(viewportWidth);
}

void CalendarPageController::setViewportWidth(double width)
{
    if (qFuzzyCompare(m_width + 1, width + 1))
        return;
    m_width = width;
    if (!hasView() || m_pageCount == 0)
        return;
    // Keep the place across a resize: the offset of every page moved, the position did not.
    // The view reports its new offset while silent, so nothing counts as a turn.
    const double position = m_position;
    m_silent = true;
    emit jumpRequested(clampPage(qRound(position)));
    m_silent = false;
}

void CalendarPageController::setViewOffset(double offset, double width)
{
    if (width >= 0 && m_attached && !qFuzzyCompare(m_width + 1, width + 1)) {
        // Laid out for a width we have not been told of yet: a resize, not a move.
        setViewportWidth(width);
        return;
    }
    if (!hasView())
        return;
    setPosition(offset / m_width);
    if (m_silent || m_gesture || m_pageCount == 0)
        return;
    report(clampPage(qRound(m_position)));
}

void CalendarPageController::report(int page)
{
    if (page == m_reportedPage)
        return;
    m_reportedPage = page;
    emit currentPageChanged();
    emit pageReported(page);
}

void CalendarPageController::beginGesture()
{
    m_gesture = true;
}

int CalendarPageController::releaseGesture(int startPage, double velocity)
{
    const int target = snapTarget(startPage, velocity);
    // Down while the report's slots run, then up again so that offsets sent while the view settles
    // stay unreported.
    m_gesture = false;
    if (m_pageCount > 0)
        report(target);
    m_gesture = true;
    return target;
}

void CalendarPageController::endGesture()
{
    m_gesture = false;
}

} // namespace orvane
