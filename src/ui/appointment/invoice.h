#pragma once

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

    // The sample appointment the details page and the past cards show, with the price lines
    // of the payment summary.
    [[nodiscard]] static Invoice sample();
};

} // namespace orvane
