/*
 * Two single-shot timers drive the cycle: showNext() starts the display timer, whose timeout calls
 * dismiss(), and dismiss() starts the exit timer, whose timeout calls showNext() again. With
 * nothing pending the cycle stops, and enqueue() restarts it.
 */
#include "snack_queue.h"

#include <algorithm>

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

bool SnackQueue::enqueue(const QString &message, const QString &tag)
{
    const auto same = [&message](const Message &waiting) { return waiting.text == message; };
    // Text that is sliding away doesn't count as a duplicate, because m_showing is already false
    // by then.
    if ((m_showing && m_text == message) || std::any_of(m_pending.cbegin(), m_pending.cend(), same))
        return false;
    m_pending.enqueue({message, tag});
    emit pendingCountChanged();
    // While a message shows or leaves, the timers will reach the new one in turn.
    if (!m_showing && !m_leaving)
        showNext();
    return true;
}

bool SnackQueue::holds(const QString &tag) const
{
    // Untagged messages carry an empty tag, so without this check an empty query would match them.
    if (tag.isEmpty())
        return false;
    const auto tagged = [&tag](const Message &waiting) { return waiting.tag == tag; };
    return (m_showing && m_tag == tag) || std::any_of(m_pending.cbegin(), m_pending.cend(), tagged);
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
    const Message next = m_pending.dequeue();
    emit pendingCountChanged();
    m_tag = next.tag;
    // m_text outlives its message, so repeating the last text emits shown() but not textChanged().
    if (next.text != m_text) {
        m_text = next.text;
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
