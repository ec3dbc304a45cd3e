#include "app/idle_graphics.h"

#include <QQuickWindow>

namespace orvane {

IdleGraphicsRelease::IdleGraphicsRelease(QObject *parent) : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kDefaultIdleMs);
    connect(&m_idle, &QTimer::timeout, this, &IdleGraphicsRelease::release);
}

void IdleGraphicsRelease::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    disconnect(m_frames);
    m_idle.stop();
    m_window = window;
    // Emitted on this thread for every frame the window prepares, whichever render loop draws
    // it: each frame puts the release off again, so it only comes after a still spell.
    if (window) {
        m_frames = connect(window, &QQuickWindow::afterAnimating, &m_idle, qOverload<>(&QTimer::start));
        m_idle.start();
    }
    emit windowChanged();
}

void IdleGraphicsRelease::setIdleMs(int ms)
{
    ms = qMax(0, ms);
    if (ms == m_idle.interval())
        return;
    m_idle.setInterval(ms);
    emit idleMsChanged();
}

void IdleGraphicsRelease::setMinimumGapMs(int ms)
{
    ms = qMax(0, ms);
    if (ms == m_minimumGapMs)
        return;
    m_minimumGapMs = ms;
    emit minimumGapMsChanged();
}

void IdleGraphicsRelease::release()
{
    // A hidden window has nothing drawn to keep; its render loop lets go on its own.
    if (!m_window || !m_window->isExposed())
        return;
    // Too soon: the next still spell tries again.
    if (m_sinceRelease.isValid() && !m_sinceRelease.hasExpired(m_minimumGapMs))
        return;
    m_sinceRelease.start();
    m_window->releaseResources();
    ++m_releases;
    emit released();
}

} // namespace orvane
