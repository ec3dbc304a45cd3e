/*
 * Logs each link in encoded form before answering, so a refused or failed link is listed too. The
 * answers depend on the two flags alone.
 */
#include "recording_link_opener.h"

namespace orvane {

bool RecordingLinkOpener::canOpen(const QUrl &link)
{
    m_asked.append(QString::fromUtf8(link.toEncoded()));
    emit askedChanged();
    return !m_refuse;
}

bool RecordingLinkOpener::open(const QUrl &link)
{
    m_opened.append(QString::fromUtf8(link.toEncoded()));
    emit openedChanged();
    return !m_failOpen;
}

void RecordingLinkOpener::setRefuse(bool refuse)
{
    if (m_refuse == refuse)
        return;
    m_refuse = refuse;
    emit refuseChanged();
}

void RecordingLinkOpener::setFailOpen(bool failOpen)
{
    if (m_failOpen == failOpen)
        return;
    m_failOpen = failOpen;
    emit failOpenChanged();
}

void RecordingLinkOpener::clear()
{
    // Both lists are emptied before either signal goes out; the refuse and failOpen flags keep
    // their values.
    m_opened.clear();
    m_asked.clear();
    emit openedChanged();
    emit askedChanged();
}

} // namespace orvane
