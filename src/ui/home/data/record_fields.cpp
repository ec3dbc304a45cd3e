#include "ui/home/data/record_fields.h"

#include "ui/home/data/home_logging.h"
#include "ui/home/data/scalar_text.h"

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
    default:
        return "missing";
    }
}

RecordFields::RecordFields(const QCborValue &record, QString where) : m_where(std::move(where))
{
    if (record.isMap())
        m_map = record.toMap();
    else
        qCWarning(lcHomeData).noquote() << QStringLiteral("%1 is %2, not an object; it is shown blank")
                                               .arg(m_where, QLatin1String(jsonTypeName(record)));
}

QCborValue RecordFields::field(const char *key) const
{
    return m_map.value(QLatin1String(key));
}

void RecordFields::warn(const char *key, const QCborValue &value, const char *expected) const
{
    qCWarning(lcHomeData).noquote() << QStringLiteral("%1: \"%2\" is %3, not %4; it is left out")
                                           .arg(m_where, QLatin1String(key),
                                                QLatin1String(jsonTypeName(value)), QLatin1String(expected));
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
