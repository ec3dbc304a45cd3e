#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

namespace orvane {

// The faults found in one list during one load, told on the console as one line when the
// list is done: a document of 100,000 broken records gives one line, not 100,000. A single
// fault is told as it is; more are counted, with the first one quoted.
class FaultLog {
public:
    explicit FaultLog(QString list) : m_list(std::move(list)) {}
    FaultLog(const FaultLog &) = delete;
    FaultLog &operator=(const FaultLog &) = delete;

    void add(const QString &message, bool newRecord);
    [[nodiscard]] qsizetype faults() const { return m_faults; }
    // The one line (empty when there was no fault), and logging it.
    [[nodiscard]] QString summary(qsizetype records) const;
    void flush(qsizetype records) const;

    // While one lives, this thread's fault logs tell nothing: a document read only to judge it
    // is told about when a screen reads it.
    class Silence {
    public:
        Silence();
        ~Silence();
        Silence(const Silence &) = delete;
        Silence &operator=(const Silence &) = delete;

    private:
        bool m_was;
    };

private:
    QString m_list;
    QString m_first;
    qsizetype m_faults = 0;
    qsizetype m_records = 0;
};

// The fields of one record of the home document. A field of the wrong type reads as
// blank and is named in one warning with the record's place ("hair_specialist[3]");
// a missing field reads as blank without one. With a fault log the warnings go there, to be
// told once for the whole list.
class RecordFields {
public:
    RecordFields(const QCborValue &record, QString where, FaultLog *faults = nullptr);

    [[nodiscard]] QString string(const char *key) const;
    // The text form of a scalar field.
    [[nodiscard]] QString scalar(const char *key) const;
    // A number, whole or not; 0 when missing or of another type.
    [[nodiscard]] double number(const char *key) const;
    // The text form of an amount of money: a string as written; a number only when it is
    // finite, not negative and below kMaxAmount (anything else is a fault: blank, warned).
    [[nodiscard]] QString amount(const char *key) const;
    // A rating out of 5: a number from 0 to 5; anything else is a fault (0, warned).
    [[nodiscard]] double rating(const char *key) const;
    [[nodiscard]] QCborArray array(const char *key) const;

private:
    [[nodiscard]] QCborValue field(const char *key) const;
    void warn(const char *key, const QCborValue &value, const char *expected) const;
    void report(const QString &message) const;

    QCborMap m_map;
    QString m_where;
    FaultLog *m_faults;
    mutable bool m_faulted = false;
};

// The largest amount shown, exclusive: a price of a billion dollars or more is a fault in the
// document, not a price (its digits would also overrun every price row).
inline constexpr double kMaxAmount = 1e9;

// How a value's type is named in warnings: "a string", "an object".
[[nodiscard]] const char *jsonTypeName(const QCborValue &value);

} // namespace orvane
