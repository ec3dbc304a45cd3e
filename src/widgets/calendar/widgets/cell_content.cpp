/*
 * Reduces a day's flags to one state, fetches the look for that state and blends the circle from
 * the old look to the new. Flag changes go through updateLook, which switches the text style at
 * once and, if the circle differs, restarts the progress from 0. The view then drives setProgress,
 * and each step yields the mix returned by decoration. During QML construction the circle is set
 * without a blend.
 */
#include "widgets/calendar/widgets/cell_content.h"

#include "widgets/calendar/shared/cldr_date_format.h"

namespace orvane {

CellState resolveCellState(const CellFlags &flags)
{
    if (flags.disabled)
        return CellState::disabled;
    if (flags.selected)
        return CellState::selected;
    if (flags.rangeStart)
        return CellState::rangeStart;
    if (flags.rangeEnd)
        return CellState::rangeEnd;
    // With the highlight off, today falls through and can still show as a holiday, outside or
    // weekend day.
    if (flags.todayHighlight && flags.today)
        return CellState::today;
    if (flags.holiday)
        return CellState::holiday;
    if (flags.withinRange)
        return CellState::withinRange;
    if (flags.outside)
        return CellState::outside;
    if (flags.weekend)
        return CellState::weekend;
    return CellState::normal;
}

CellContentController::CellContentController(QObject *parent) : QObject(parent)
{
    m_look = CalendarStyle::look(m_state);
    // Start and target are equal, so the first drawing has nothing to blend.
    m_from = m_target = m_look.decoration;
}

void CellContentController::setDay(QDate day)
{
    if (m_day == day)
        return;
    m_day = day;
    emit dayChanged();
}

void CellContentController::setFlags(const CellFlags &flags)
{
    m_flags = flags;
    emit flagsChanged();
    updateLook();
}

void CellContentController::setFlag(bool CellFlags::*flag, bool value)
{
    if (m_flags.*flag == value)
        return;
    m_flags.*flag = value;
    emit flagsChanged();
    updateLook();
}

void CellContentController::updateLook()
{
    const CellState state = resolveCellState(m_flags);
    // Flags can change without changing the state: selecting a disabled day stops here.
    if (state == m_state)
        return;
    m_state = state;
    m_look = CalendarStyle::look(state);
    emit lookChanged();

    // When both states share the same circle, the text style alone changes and no animation is
    // started.
    if (m_look.decoration == m_target)
        return;
    if (!m_complete) {
        // Still being built: the first look is shown as it is.
        m_from = m_target = m_look.decoration;
        m_progress = 1;
        emit decorationChanged();
        return;
    }
    // Taken before the target and progress change: a change made at progress 0.4 starts from the
    // mix drawn at that moment, so the circle does not jump.
    m_from = decoration();
    m_target = m_look.decoration;
    m_progress = 0;
    emit decorationChanged();
    emit decorationRetargeted();
}

QString CellContentController::dayText() const
{
    return m_day.isValid() ? QString::number(m_day.day()) : QString();
}

QString CellContentController::accessibleLabel() const
{
    return CldrDateFormat::dayLabel(m_day);
}

QColor CellContentController::textColor() const
{
    return m_look.text.color.isValid() ? m_look.text.color : CalendarStyle::defaultTextColor();
}

QFont CellContentController::font() const
{
    // A size of 0 or less in the look means the default size.
    return CalendarStyle::defaultFont(m_look.text.fontSize > 0 ? m_look.text.fontSize
                                                               : CalendarStyle::defaultTextSize());
}

CellDecoration CellContentController::decoration() const
{
    return CellDecoration::lerp(m_from, m_target, m_progress);
}

QColor CellContentController::fillColor() const
{
    const QColor fill = decoration().fill;
    return fill.isValid() ? fill : QColor(Qt::transparent);
}

QColor CellContentController::borderColor() const
{
    const QColor border = decoration().borderColor;
    return border.isValid() ? border : QColor(Qt::transparent);
}

void CellContentController::setProgress(double progress)
{
    // Clamped so that the blend does not run past either look.
    progress = qBound(0.0, progress, 1.0);
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    emit decorationChanged();
}

} // namespace orvane
