#include "invoice.h"

#include <QCoreApplication>

namespace orvane {

Invoice Invoice::from(const AppointmentRecord &record)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("Invoice", text); };
    Invoice invoice;
    invoice.appointmentId = record.appointmentId;
    invoice.dateTime = record.dateTime;
    invoice.service = record.service;
    invoice.serviceDescription = record.serviceDescription;
    invoice.specialist = record.specialist;
    invoice.priceLines = {{tr("Total"), record.priceText()}};
    if (record.appliedDiscount() > 0)
        invoice.priceLines.append({tr("Discount"), AppointmentRecord::dollars(record.appliedDiscount())});
    invoice.totalLabel = tr("Total Pay");
    invoice.totalAmount = record.paidText();
    return invoice;
}

} // namespace orvane
