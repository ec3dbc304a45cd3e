#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The look of the row of weekday names. Weekend names look like the other days.
class DaysOfWeekStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor weekdayColor READ weekdayColor CONSTANT)
    Q_PROPERTY(QColor weekendColor READ weekendColor CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)
public:
    explicit DaysOfWeekStyle(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static QColor weekdayColor();
    [[nodiscard]] static QColor weekendColor();
    [[nodiscard]] static QFont font();
};

} // namespace orvane
