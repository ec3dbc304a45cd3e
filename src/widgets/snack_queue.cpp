#include "snack_queue.h"

namespace orvane {

SnackQueue::SnackQueue(QObject *parent) : QObject(parent)
{
    m_displayTimer.setSingleShot(true);
    m_exitTimer.setSingleShot(true);
    connect(&m_displayTimer, &QTimer::timeout, this, &SnackQueue::dismiss);
    connect(&m_exitTimer, &QTimer::timeout, this, [this] {
        m_leaving = false;
        showNext();
    });
}

void SnackQueue::setDisplayMs(int ms)
{
    if (ms == m_displayMs || ms < 0)
        return;
    m_displayMs = ms;
    emit timingChanged();
}

void SnackQueue::setExitMs(int ms)
{
    if (ms == m_exitMs || ms < 0)
        return;
    m_exitMs = ms;
    emit timingChanged();
}

void SnackQueue::enqueue(const QString &message)
{
    m_pending.enqueue(message);
    emit pendingCountChanged();
    if (!m_showing && !m_leaving)
        showNext();
}

void SnackQueue::dismiss()
{
    if (!m_showing)
        return;
    m_displayTimer.stop();
    setShowing(false);
    m_leaving = true;
    m_exitTimer.start(m_exitMs);
}

void SnackQueue::showNext()
{
    if (m_pending.isEmpty())
        return;
    const QString next = m_pending.dequeue();
    emit pendingCountChanged();
    if (next != m_text) {
        m_text = next;
        emit textChanged();
    }
    setShowing(true);
    emit shown(m_text);
    m_displayTimer.start(m_displayMs);
}

void SnackQueue::setShowing(bool showing)
{
    if (showing == m_showing)
        return;
    m_showing = showing;
    emit showingChanged();
}

} // namespace orvane
