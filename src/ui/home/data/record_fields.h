#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

namespace orvane {

// The fields of one record of the home document. A field of the wrong type reads as
// blank and is named in one warning with the record's place ("hair_specialist[3]");
// a missing field reads as blank without one.
class RecordFields {
public:
    RecordFields(const QCborValue &record, QString where);

    [[nodiscard]] QString string(const char *key) const;
    // The text form of a scalar field.
    [[nodiscard]] QString scalar(const char *key) const;
    // A number, whole or not; 0 when missing or of another type.
    [[nodiscard]] double number(const char *key) const;
    [[nodiscard]] QCborArray array(const char *key) const;

private:
    [[nodiscard]] QCborValue field(const char *key) const;
    void warn(const char *key, const QCborValue &value, const char *expected) const;

    QCborMap m_map;
    QString m_where;
};

// How a value's type is named in warnings: "a string", "an object".
[[nodiscard]] const char *jsonTypeName(const QCborValue &value);

} // namespace orvane
