/*
 * Reads typed fields out of one JSON object, turning a wrong type or an out-of-range value into a
 * blank plus a message. The readers fetch through field(), and faults pass through report() to the
 * list's FaultLog, or straight to the console when there is none. A log only counts until flush()
 * is called, so call that after the last record.
 */
#include "ui/home/data/record_fields.h"

#include "ui/home/data/home_logging.h"
#include "ui/home/data/scalar_text.h"

#include <cmath>

namespace orvane {

const char *jsonTypeName(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::String:
        return "a string";
    case QCborValue::Integer:
    case QCborValue::Double:
        return "a number";
    case QCborValue::True:
    case QCborValue::False:
        return "a boolean";
    case QCborValue::Null:
        return "null";
    case QCborValue::Array:
        return "an array";
    case QCborValue::Map:
        return "an object";
    // A map lookup gives Undefined for an absent key, which lands here.
    default:
        return "missing";
    }
}

void FaultLog::add(const QString &message, bool newRecord)
{
    // Only the first message is kept, so the log does not grow with the number of faults.
    if (m_faults == 0)
        m_first = message;
    ++m_faults;
    if (newRecord)
        ++m_records;
}

QString FaultLog::summary(qsizetype records) const
{
    if (m_faults <= 1)
        return m_first;
    // m_first goes in last, so a percent sign in the quoted message is not taken for a
    // placeholder.
    return QStringLiteral("%1: %2 faults in %3 of its %4 records, each left blank; the first: %5")
        .arg(m_list)
        .arg(m_faults)
        .arg(m_records)
        .arg(records)
        .arg(m_first);
}

namespace {
thread_local bool t_silenced = false;
} // namespace

// Keeps the previous state so that scopes nest: when an inner one ends, the outer one still
// silences.
FaultLog::Silence::Silence() : m_was(t_silenced)
{
    t_silenced = true;
}

FaultLog::Silence::~Silence()
{
    t_silenced = m_was;
}

void FaultLog::flush(qsizetype records) const
{
    // Silence stops only this output; add() goes on counting and summary() still works.
    if (m_faults > 0 && !t_silenced)
        qCWarning(lcHomeData).noquote() << summary(records);
}

RecordFields::RecordFields(const QCborValue &record, QString where, FaultLog *faults)
    : m_where(std::move(where)), m_faults(faults)
{
    // Otherwise m_map stays empty, so later reads find nothing and give blanks without a second
    // fault.
    if (record.isMap())
        m_map = record.toMap();
    else
        report(QStringLiteral("%1 is %2, not an object; it is shown blank")
                   .arg(m_where, QLatin1String(jsonTypeName(record))));
}

void RecordFields::report(const QString &message) const
{
    // m_faulted is passed before it is set, so two bad fields in one record add 2 faults but 1
    // record.
    if (m_faults)
        m_faults->add(message, !m_faulted);
    else
        qCWarning(lcHomeData).noquote() << message;
    m_faulted = true;
}

QCborValue RecordFields::field(const char *key) const
{
    return m_map.value(QLatin1String(key));
}

void RecordFields::warn(const char *key, const QCborValue &value, const char *expected) const
{
    report(
        QStringLiteral("%1: \"%2\" is %3, not %4; it is left out")
            .arg(m_where, QLatin1String(key), QLatin1String(jsonTypeName(value)), QLatin1String(expected)));
}

QString RecordFields::string(const char *key) const
{
    const QCborValue v = field(key);
    if (v.isString())
        return v.toString();
    if (!v.isUndefined())
        warn(key, v, "a string");
    return {};
}

QString RecordFields::scalar(const char *key) const
{
    const QCborValue v = field(key);
    // Null is accepted and reads as the text "null"; a missing field reads as empty.
    if (v.isArray() || v.isMap()) {
        warn(key, v, "a string, number, boolean or null");
        return {};
    }
    return scalarText(v);
}

double RecordFields::number(const char *key) const
{
    const QCborValue v = field(key);
    if (v.isInteger())
        return double(v.toInteger());
    if (v.isDouble())
        return v.toDouble();
    if (!v.isUndefined())
        warn(key, v, "a number");
    return 0.0;
}

QString RecordFields::amount(const char *key) const
{
    const QCborValue v = field(key);
    if (!v.isInteger() && !v.isDouble())
        return scalar(key);
    const double d = v.isInteger() ? double(v.toInteger()) : v.toDouble();
    // Finiteness is tested first, so -1e400, read as -infinity, is called too large rather than
    // negative.
    const char *fault = !std::isfinite(d) ? "a number too large to read"
                        : d < 0           ? "a negative amount"
                        : d >= kMaxAmount ? "an amount of a billion or more"
                                          : nullptr;
    // -0.0 passes the d < 0 test and is rewritten here as "0.0", while an integer 0 stays "0".
    if (!fault)
        return d == 0 ? scalarText(v.isInteger() ? QCborValue(0) : QCborValue(0.0))
                      : scalarText(v); // no "-0.0"
    report(QStringLiteral("%1: \"%2\" is %3, not an amount; it is left out")
               .arg(m_where, QLatin1String(key), QLatin1String(fault)));
    return {};
}

double RecordFields::rating(const char *key) const
{
    const QCborValue v = field(key);
    // number() names the wrong type, or stays quiet for a missing field, and gives 0.
    if (!v.isInteger() && !v.isDouble())
        return number(key);
    const double d = v.isInteger() ? double(v.toInteger()) : v.toDouble();
    if (d >= 0 && d <= 5)
        return d;
    report(QStringLiteral("%1: \"%2\" is %3, not a rating from 0 to 5; it is left out")
               .arg(m_where, QLatin1String(key),
                    std::isfinite(d) ? scalarText(v) : QStringLiteral("a number too large to read")));
    return 0.0;
}

QCborArray RecordFields::array(const char *key) const
{
    const QCborValue v = field(key);
    if (v.isArray())
        return v.toArray();
    if (!v.isUndefined())
        warn(key, v, "an array");
    return {};
}

} // namespace orvane
