#pragma once

#include "appointment_record.h"

#include <QList>
#include <QString>

namespace orvane {

// What an invoice shows: one appointment and its price lines.
struct Invoice {
    struct PriceLine {
        QString label;
        QString amount;
    };

    QString appointmentId;
    QString dateTime;
    QString service;
    QString serviceDescription;
    QString specialist;
    QList<PriceLine> priceLines;
    QString totalLabel;
    QString totalAmount;

    // The invoice of an appointment, billed from the same record its details page shows:
    // the price, a discount line only when one was given, and what was paid.
    [[nodiscard]] static Invoice from(const AppointmentRecord &record);
};

} // namespace orvane
