/*
 * Moves an endless carousel whose position is an unbounded page number; realIndex wraps it onto
 * the slides, so counting up from the last slide reaches the first. Page calls, timer ticks and
 * the settling after a touch go through animateTo, while a dragging finger and jumps set the
 * position directly. Both ways end in setPosition, which refreshes the slot model and reports a
 * new index with the stored reason. A small set of slots is reused for the pages around the
 * centre. updateAutoPlay has to follow a change in the conditions that hold the timer.
 */
#include "widgets/carousel/carousel_controller.h"

#include "utils/curves.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace orvane {

// The control points (0.4, 0) and (0.2, 1) give a quick pick-up and a long, slow end.
QEasingCurve fastOutSlowInCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// ---- slots ----

CarouselSlotModel::CarouselSlotModel(CarouselController *controller)
    : QAbstractListModel(controller), m_controller(controller)
{
}

int CarouselSlotModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant CarouselSlotModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Derived from the position on each read, so a row can stand for another page once the centre
    // has moved.
    const int page = CarouselController::pageForSlot(
        index.row(), m_rows, CarouselController::nearestPage(m_controller->position()));
    switch (role) {
    case PageRole:
        return page;
    case SlideIndexRole:
        return CarouselController::realIndex(page, m_controller->count());
    case SlideXRole:
        return m_controller->slideX(page);
    case SlideScaleRole:
        return m_controller->slideScale(page);
    default:
        return {};
    }
}

QHash<int, QByteArray> CarouselSlotModel::roleNames() const
{
    return {{PageRole, "page"},
            {SlideIndexRole, "slideIndex"},
            {SlideXRole, "slideX"},
            {SlideScaleRole, "slideScale"}};
}

void CarouselSlotModel::refresh()
{
    const int rows = m_controller->count() > 0 ? m_controller->slotCount() : 0;
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // With the same number of rows the delegates stay and read their roles again, so motion does
    // not rebuild them.
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1));
}

// ---- rules ----

int CarouselController::realIndex(int page, int count)
{
    if (count <= 0)
        return 0;
    // C++ keeps the sign of the dividend: with 5 slides, page -1 gives -1, which becomes 4.
    const int r = page % count;
    return r < 0 ? r + count : r;
}

int CarouselController::nearestPage(double position)
{
    // A plain cast would round towards zero: -1.2 + 0.5 = -0.7 must give -1, not 0. Halves go up
    // on both sides of 0.
    return static_cast<int>(std::floor(position + 0.5));
}

int CarouselController::snapTarget(double position, double velocity, double slideWidth)
{
    double page = position;
    if (slideWidth > 0) {
        // A fling shifts by half a page before rounding: 2.2 becomes 2.7 and lands on 3; 2.6
        // becomes 3.1 and lands on 3 too, so no page is skipped.
        if (velocity > kFlingVelocity)
            page += 0.5;
        else if (velocity < -kFlingVelocity)
            page -= 0.5;
    }
    return nearestPage(page);
}

// Takes the signed distance, so pages on both sides shrink alike; the clamp keeps the input of the
// easing within 0 to 1 for far pages.
double CarouselController::enlargeScale(double pagesFromCentre)
{
    // Eased so that the neighbours of a 0.8-wide slide stay in view at both sides.
    return Curves::easeOut(std::clamp(1.0 - std::fabs(pagesFromCentre) * kEnlargeFalloff, 0.0, 1.0));
}

int CarouselController::slotCountFor(double viewportFraction)
{
    // The lower limit of 0.1 caps the slots: 1 / 0.2 + 0.5 = 5.5 gives 6 a side, 13 in all.
    const double f = std::max(viewportFraction, 0.1);
    // Pages visible on each side of the centre, plus one entering while it moves.
    const int side = static_cast<int>(std::ceil(1.0 / (2.0 * f) + 0.5));
    // Odd, so the centre has equally many slots on each side: a fraction of 0.8 gives 0.625 + 0.5,
    // rounded up to 2, hence 5 slots.
    return 2 * side + 1;
}

int CarouselController::pageForSlot(int slot, int slotCount, int centrePage)
{
    // Gives each slot the one page in the window that is congruent to it. With 5 slots and centre
    // 3 the window is 1 to 5, and slot 0 shows page 5. Moving the centre to 4 changes slot 1
    // alone, from page 1 to page 6, so the other delegates keep their slides.
    const int first = centrePage - (slotCount - 1) / 2;
    return first + realIndex(slot - first, slotCount);
}

double CarouselController::slideX(int page) const
{
    const double w = slideWidth();
    // The slide's left edge: in a view 400 wide with slides of 320, the centred page is at 40 and
    // the next one at 360.
    return m_viewWidth / 2.0 + (page - m_position) * w - w / 2.0;
}

double CarouselController::slideScale(int page) const
{
    return m_enlargeCenter ? enlargeScale(page - m_position) : 1.0;
}

int CarouselController::slideIndexAt(double x) const
{
    const double w = slideWidth();
    // Without a width there is nothing to divide by, so the centred slide is the answer.
    if (w <= 0)
        return currentIndex();
    // Distance from the centre in pages: with a view of 400 and slides of 320, x = 390 is 0.59
    // pages on, so from position 2 it hits page 3.
    const double offset = (x - m_viewWidth / 2.0) / w;
    return realIndex(nearestPage(m_position + offset), m_count);
}

int CarouselController::currentIndex() const
{
    return realIndex(nearestPage(m_position), m_count);
}

// ---- controller ----

CarouselController::CarouselController(QObject *parent)
    : QObject(parent), m_slots(new CarouselSlotModel(this))
{
    m_clock.start();
    m_autoTimer.setSingleShot(false);
    m_autoTimer.setInterval(m_autoPlayInterval);
    connect(&m_autoTimer, &QTimer::timeout, this, &CarouselController::onAutoTick);
    // Setting new end points on a stopped animation reports a value too; only a running
    // one moves the carousel.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_animation.state() == QAbstractAnimation::Running)
            setPosition(v.toDouble());
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &CarouselController::onAnimationFinished);
}

void CarouselController::setCount(int count)
{
    count = std::max(0, count);
    if (count == m_count)
        return;
    // A running move aims at a page of the old set and would overwrite the new position.
    stopAnimation();
    m_count = count;
    // New slides start again at the initial page.
    m_position = count > 0 ? realIndex(m_initialPage, count) : 0;
    // Brought in line here so that later moves are compared with the new start; replacing the
    // slides emits no pageChanged.
    m_lastIndex = currentIndex();
    emit countChanged();
    emit positionChanged();
    emit currentIndexChanged();
    m_slots->refresh();
    updateAutoPlay();
}

void CarouselController::setInitialPage(int page)
{
    if (page == m_initialPage)
        return;
    m_initialPage = page;
    emit initialPageChanged();
    // A touch or a running move is left alone; the new value is then used when the count next
    // changes.
    if (m_count > 0 && !m_pressed && !animating())
        jumpToPage(page);
}

void CarouselController::setViewWidth(double w)
{
    if (qFuzzyCompare(w + 1, m_viewWidth + 1))
        return;
    m_viewWidth = w;
    emit geometryChanged();
    m_slots->refresh();
}

void CarouselController::setViewportFraction(double f)
{
    if (qFuzzyCompare(f, m_viewportFraction) || f <= 0)
        return;
    m_viewportFraction = f;
    emit geometryChanged();
    m_slots->refresh();
}

void CarouselController::setEnlargeCenter(bool on)
{
    if (on == m_enlargeCenter)
        return;
    m_enlargeCenter = on;
    emit geometryChanged();
    m_slots->refresh();
}

void CarouselController::setAutoPlay(bool on)
{
    if (on == m_autoPlay)
        return;
    m_autoPlay = on;
    emit autoPlayChanged();
    updateAutoPlay();
}

void CarouselController::setAutoPlayInterval(int ms)
{
    if (ms == m_autoPlayInterval || ms <= 0)
        return;
    m_autoPlayInterval = ms;
    // On a running timer, Qt starts counting the new interval from here.
    m_autoTimer.setInterval(ms);
    emit autoPlayChanged();
}

void CarouselController::setAutoPlayAnimationDuration(int ms)
{
    if (ms == m_autoPlayDuration || ms < 0)
        return;
    m_autoPlayDuration = ms;
    emit autoPlayChanged();
}

void CarouselController::setPauseOnTouch(bool on)
{
    if (on == m_pauseOnTouch)
        return;
    m_pauseOnTouch = on;
    emit autoPlayChanged();
    updateAutoPlay();
}

void CarouselController::setPauseOnManualNavigate(bool on)
{
    if (on == m_pauseOnManual)
        return;
    m_pauseOnManual = on;
    emit autoPlayChanged();
    updateAutoPlay();
}

void CarouselController::setPosition(double position)
{
    // Compared exactly, so that even the smallest step of an animation or drag gets through.
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
    m_slots->refresh();
    const int index = currentIndex();
    // Many positions share one index, so listeners hear of a page once, as the move passes its
    // middle, and not at each step.
    if (index != m_lastIndex) {
        m_lastIndex = index;
        emit currentIndexChanged();
        emit pageChanged(index, m_reason);
    }
}

void CarouselController::animateTo(double target, int durationMs, const QEasingCurve &curve,
                                   ChangeReason reason)
{
    stopAnimation();
    // Set before any position changes, because setPosition hands it out with each page change of
    // this move.
    m_reason = reason;
    // With nothing to animate, the end value is still stored, since onAnimationFinished takes the
    // final position from it.
    if (durationMs <= 0 || target == m_position) {
        m_animation.setEndValue(target);
        setPosition(target);
        onAnimationFinished();
        return;
    }
    m_animation.setStartValue(m_position);
    m_animation.setEndValue(target);
    m_animation.setDuration(durationMs);
    m_animation.setEasingCurve(curve);
    m_animation.start();
    emit interactionChanged();
}

void CarouselController::stopAnimation()
{
    if (m_animation.state() == QAbstractAnimation::Stopped)
        return;
    // Disconnecting is not needed: stop() does not emit finished().
    m_animation.stop();
    emit interactionChanged();
}

void CarouselController::onAnimationFinished()
{
    // Lands exactly on the target; if the last step already did, setPosition returns at once.
    if (m_animation.endValue().isValid())
        setPosition(m_animation.endValue().toDouble());
    // Cleared before updateAutoPlay, which would otherwise still see the carousel as held by hand.
    m_manualSettling = false;
    emit interactionChanged();
    updateAutoPlay();
}

void CarouselController::nextPage(int durationMs)
{
    if (m_count <= 0)
        return;
    // A negative duration selects the auto-play duration; 0 moves at once.
    const int duration = durationMs < 0 ? m_autoPlayDuration : durationMs;
    // Counts from the nearest page, so 2.6 goes to 4. The target is not wrapped: with 5 slides
    // page 4 goes on to 5, which shows slide 0 while still moving forwards.
    animateTo(nearestPage(m_position) + 1, duration, fastOutSlowInCurve(), Controller);
}

void CarouselController::previousPage(int durationMs)
{
    if (m_count <= 0)
        return;
    const int duration = durationMs < 0 ? m_autoPlayDuration : durationMs;
    animateTo(nearestPage(m_position) - 1, duration, fastOutSlowInCurve(), Controller);
}

void CarouselController::animateToPage(int index, int durationMs)
{
    if (m_count <= 0)
        return;
    // Stays within the current round of slides: with 5 slides at page 7 (index 2), index 4 gives 7
    // + 2 = 9 and index 0 gives 7 - 2 = 5. It does not take a shorter way across the ends.
    const int target = nearestPage(m_position) + (realIndex(index, m_count) - currentIndex());
    animateTo(target, durationMs, fastOutSlowInCurve(), Controller);
}

void CarouselController::jumpToPage(int index)
{
    if (m_count <= 0)
        return;
    stopAnimation();
    m_reason = Controller;
    setPosition(nearestPage(m_position) + (realIndex(index, m_count) - currentIndex()));
    updateAutoPlay();
}

void CarouselController::updateAutoPlay()
{
    const bool heldByTouch = m_pressed && m_pauseOnTouch;
    const bool heldByHand = (m_dragging || m_manualSettling) && m_pauseOnManual;
    const bool run = m_autoPlay && m_count > 1 && !heldByTouch && !heldByHand;
    // A timer already running is left alone, so repeated calls do not put off the next turn.
    if (run && !m_autoTimer.isActive()) {
        m_autoTimer.start(); // a full interval from now
        emit interactionChanged();
    } else if (!run && m_autoTimer.isActive()) {
        m_autoTimer.stop();
        emit interactionChanged();
    }
}

void CarouselController::onAutoTick()
{
    // With the pause options off the timer keeps running during a touch; its ticks are then
    // dropped so they do not pull against the finger.
    if (m_pressed || m_dragging || m_count <= 1)
        return;
    animateTo(nearestPage(m_position) + 1, m_autoPlayDuration, fastOutSlowInCurve(), Timed);
}

void CarouselController::press(double x)
{
    if (m_count <= 0)
        return;
    // A touch holds a moving carousel where it is.
    stopAnimation();
    m_pressed = true;
    m_dragging = false;
    m_pressX = x;
    m_lastX = x;
    m_velocity = 0;
    m_lastMoveMs = m_clock.elapsed();
    // Read after stopAnimation, so the drag is measured from a position that no longer moves.
    m_dragStartPosition = m_position;
    emit interactionChanged();
    updateAutoPlay();
}

void CarouselController::move(double x)
{
    if (!m_pressed)
        return;
    // Style hints need a GUI application; without one, 10 pixels serve as the threshold.
    const int threshold = qGuiApp ? QGuiApplication::styleHints()->startDragDistance() : 10;
    if (!m_dragging) {
        // Returning here leaves m_lastX and m_lastMoveMs at their press values, so the first speed
        // sample covers the whole way since the press.
        if (std::fabs(x - m_pressX) < threshold)
            return;
        m_dragging = true;
        m_reason = Manual;
        // Start from the current finger position so the slide does not jump by the threshold.
        m_pressX = x;
        m_dragStartPosition = m_position;
        emit interactionChanged();
        updateAutoPlay();
    }
    const qint64 now = m_clock.elapsed();
    // At least 1 ms, because two events can share a clock reading and the division below needs a
    // positive time.
    const double dt = std::max<qint64>(1, now - m_lastMoveMs) / 1000.0;
    // Pointer moving left shows later pages: velocity in page direction.
    const double instant = -(x - m_lastX) / dt;
    // Smooths uneven events: at a steady 1000 pixels per second from rest it gives 600, then 600 +
    // 240 = 840, and nears 1000.
    m_velocity = 0.6 * instant + 0.4 * m_velocity;
    m_lastX = x;
    m_lastMoveMs = now;
    const double w = slideWidth();
    // Measured from the start of the drag, so rounding does not add up: 160 pixels to the left
    // over slides of 320 moves the position on by 0.5.
    if (w > 0)
        setPosition(m_dragStartPosition - (x - m_pressX) / w);
}

bool CarouselController::release(double x)
{
    if (!m_pressed)
        return false;
    // The lifting point counts as a last move and can itself turn the press into a drag, so
    // wasDrag is read afterwards.
    move(x);
    const bool wasDrag = m_dragging;
    // A pause longer than a frame or two before lifting ends a fling.
    const double velocity = (m_clock.elapsed() - m_lastMoveMs) > 100 ? 0.0 : m_velocity;
    m_pressed = false;
    m_dragging = false;
    if (wasDrag) {
        settle(velocity);
    } else {
        emit interactionChanged();
        // A press that stopped a move half-way lets it come to rest.
        if (m_position != nearestPage(m_position))
            settle(0);
        else
            updateAutoPlay();
    }
    // True for a press that never became a drag, including one that stopped a moving carousel.
    return !wasDrag;
}

void CarouselController::cancel()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const bool wasDrag = m_dragging;
    m_dragging = false;
    // A cancelled touch settles on the nearest page without a fling. A press resting on a whole
    // page has no move to finish, so auto-play is reconsidered right away.
    if (wasDrag || m_position != nearestPage(m_position))
        settle(0);
    else {
        emit interactionChanged();
        updateAutoPlay();
    }
}

void CarouselController::settle(double velocity)
{
    // Set before animateTo, which finishes at once if the position is already on the target; set
    // afterwards, the flag would stay up and keep holding auto-play.
    m_manualSettling = true;
    const int target = snapTarget(m_position, velocity, slideWidth());
    animateTo(target, kSettleDuration, QEasingCurve(QEasingCurve::OutCubic), Manual);
}

} // namespace orvane
