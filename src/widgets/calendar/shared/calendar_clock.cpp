/*
 * Returns one stored moment while it is valid and the system time otherwise; the stored value
 * starts invalid, so the real clock is the default.
 */
#include "widgets/calendar/shared/calendar_clock.h"

namespace orvane {

namespace {
QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDateTime CalendarClock::now()
{
    const QDateTime &fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void CalendarClock::setNowForTesting(const QDateTime &now)
{
    fixedNow() = now;
}

void CalendarClock::resetForTesting()
{
    fixedNow() = QDateTime();
}

} // namespace orvane
