/*
 * Formats a day by turning a skeleton into a locale pattern and applying a cached ICU formatter to
 * the day's UTC midnight. An invalid day or a formatter that cannot be built gives an empty
 * string.
 */
#include "widgets/calendar/shared/cldr_date_format.h"

#include "widgets/calendar/shared/date_utils.h"

#include <QHash>
#include <QLoggingCategory>

#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

Q_LOGGING_CATEGORY(lcCalendarFormat, "orvane.calendar.format", QtInfoMsg)

namespace orvane {

namespace {

QString fromIcu(const icu::UnicodeString &s)
{
    // Both sides hold UTF-16 units; QString copies them, so the result outlives the ICU string.
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// One formatter per skeleton, built on first use. The calendar formats on the UI thread only,
// but a thread-local cache keeps any other caller safe as well.
icu::SimpleDateFormat *formatterFor(const char *skeleton)
{
    thread_local QHash<QByteArray, std::shared_ptr<icu::SimpleDateFormat>> cache;
    const QByteArray key(skeleton);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return it->get();

    const icu::Locale locale("en", "US");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        qCWarning(lcCalendarFormat) << "no pattern generator:" << u_errorName(status);
        // Caches the failure as null, so later calls return at once without another attempt or
        // warning.
        cache.insert(key, nullptr);
        return nullptr;
    }
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    // ICU calls do nothing once status holds an error, so one check after this line covers the
    // pattern too.
    auto format = std::make_shared<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) {
        qCWarning(lcCalendarFormat) << "no formatter for" << skeleton << u_errorName(status);
        cache.insert(key, nullptr);
        return nullptr;
    }
    // The formatter takes ownership of the zone. It must match toUtcMidnight(): in a zone behind
    // UTC, midnight would print as the previous day.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    cache.insert(key, format);
    return format.get();
}

} // namespace

QString CldrDateFormat::format(QDate day, const char *skeleton)
{
    if (!day.isValid())
        return {};
    icu::SimpleDateFormat *formatter = formatterFor(skeleton);
    if (!formatter)
        return {};
    const auto when = static_cast<UDate>(toUtcMidnight(day).toMSecsSinceEpoch());
    icu::UnicodeString out;
    formatter->format(when, out);
    return fromIcu(out);
}

QString CldrDateFormat::dayLabel(QDate day)
{
    // Without this check an invalid day would give just the comma and space.
    if (!day.isValid())
        return {};
    return weekdayLong(day) + QStringLiteral(", ") + longDate(day);
}

} // namespace orvane
