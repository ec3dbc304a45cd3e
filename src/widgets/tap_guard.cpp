/*
 * Filters one item's mouse and touch events to tell a tap from a drag. A press records where it
 * began, moves and the release are measured from there, and a strayed release is swallowed while
 * cancelling is on. A new target takes over the filter and starts with cleared press state.
 */
#include "widgets/tap_guard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QQuickItem>
#include <QStyleHints>

namespace orvane {

TapGuard::TapGuard(QObject *parent) : QObject(parent) {}

QQuickItem *TapGuard::target() const
{
    return m_target;
}

void TapGuard::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    // A press begun on the old target must not carry over to the new one.
    m_pressed = false;
    setStrayed(false);
    emit targetChanged();
}

void TapGuard::setCancels(bool cancels)
{
    if (m_cancels == cancels)
        return;
    m_cancels = cancels;
    emit cancelsChanged();
}

bool TapGuard::isDrag(QPointF from, QPointF to)
{
    const int distance = qGuiApp ? QGuiApplication::styleHints()->startDragDistance() : 10;
    // Strictly greater: at a distance of 10, a move of (6, 8) is exactly 10 and still a tap.
    return QLineF(from, to).length() > distance;
}

void TapGuard::setStrayed(bool strayed)
{
    if (m_strayed == strayed)
        return;
    m_strayed = strayed;
    emit strayedChanged();
}

bool TapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto *pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() == 0)
            return false;
        m_pressed = true;
        // Scene coordinates keep the start fixed even if the item itself moves during the press.
        m_pressAt = pointer->points().constFirst().scenePosition();
        setStrayed(false);
        return false;
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
        const auto *pointer = static_cast<QPointerEvent *>(event);
        // Straying sticks until the next press or a new target, so coming back to the start does
        // not undo it.
        if (m_pressed && pointer->pointCount() > 0 &&
            isDrag(m_pressAt, pointer->points().constFirst().scenePosition()))
            setStrayed(true);
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: {
        const auto *pointer = static_cast<QPointerEvent *>(event);
        // The release is measured too, since it can land far away with no move seen before it.
        if (m_pressed && pointer->pointCount() > 0 &&
            isDrag(m_pressAt, pointer->points().constFirst().scenePosition()))
            setStrayed(true);
        m_pressed = false;
        if (!m_strayed || !m_cancels)
            return false;
        // The target hears of a cancelled press (no click) and never sees this release.
        if (event->type() == QEvent::TouchEnd)
            m_target->ungrabTouchPoints();
        else
            m_target->ungrabMouse();
        return true;
    }
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
        m_pressed = false;
        return false;
    default:
        return false;
    }
}

} // namespace orvane
