#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Calendar texts formatted by CLDR skeletons for English (United States), through ICU.
// Days are date-only values, formatted as 00:00 UTC so that no zone can shift them.
class CldrDateFormat {
public:
    // The best pattern of `skeleton` applied to `day`; empty for an invalid day.
    [[nodiscard]] static QString format(QDate day, const char *skeleton);

    [[nodiscard]] static QString weekdayShort(QDate day) { return format(day, "E"); }   // Mon
    [[nodiscard]] static QString weekdayLong(QDate day) { return format(day, "EEEE"); } // Monday
    [[nodiscard]] static QString longDate(QDate day) { return format(day, "yMMMMd"); }  // March 1, 2027
    [[nodiscard]] static QString monthYear(QDate day) { return format(day, "yMMM"); }   // Mar 2027
    // What a screen reader says for a day cell: "Monday, March 1, 2027".
    [[nodiscard]] static QString dayLabel(QDate day);
};

// The calendar's texts for QML.
class CalendarFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CalendarFormatter(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString weekdayShort(QDate day) { return CldrDateFormat::weekdayShort(day); }
    Q_INVOKABLE static QString monthYear(QDate day) { return CldrDateFormat::monthYear(day); }
    Q_INVOKABLE static QString dayLabel(QDate day) { return CldrDateFormat::dayLabel(day); }
};

} // namespace orvane
