#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Where the calendar reads "now". Tests set a fixed moment instead of reading the real clock.
class CalendarClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CalendarClock(QObject *parent = nullptr) : QObject(parent) {}

    // The local current date-time, or the moment set for a test.
    [[nodiscard]] static QDateTime now();

    // For tests only: an invalid date-time restores the real clock.
    Q_INVOKABLE static void setNowForTesting(const QDateTime &now);
    Q_INVOKABLE static void resetForTesting();
};

} // namespace orvane
