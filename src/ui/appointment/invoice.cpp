/*
 * Turns an appointment record into the finished texts an invoice prints, so painting needs no
 * arithmetic.
 */
#include "invoice.h"

#include <QCoreApplication>

namespace orvane {

Invoice Invoice::from(const AppointmentRecord &record)
{
    Invoice invoice;
    invoice.appointmentId = record.appointmentId;
    invoice.dateTime = record.dateTime;
    invoice.service = record.service;
    invoice.serviceDescription = record.serviceDescription;
    invoice.specialist = record.specialist;
    invoice.priceLines = {{QCoreApplication::translate("Invoice", "Total"), record.priceText()}};
    // Tests the limited discount, so a negative one adds no line. Price 50 with discount 10 gives
    // "$ 50", "$ 10" and a total of "$ 40".
    if (record.appliedDiscount() > 0)
        invoice.priceLines.append({QCoreApplication::translate("Invoice", "Discount"),
                                   AppointmentRecord::dollars(record.appliedDiscount())});
    invoice.totalLabel = QCoreApplication::translate("Invoice", "Total Pay");
    invoice.totalAmount = record.paidText();
    return invoice;
}

} // namespace orvane
