#pragma once

#include "appointment_record.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Where the screens get their past appointments from: for now the one sample appointment.
class PastAppointments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::AppointmentRecord sample READ sample CONSTANT)
public:
    explicit PastAppointments(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static AppointmentRecord sample() { return AppointmentRecord::sample(); }
};

} // namespace orvane
