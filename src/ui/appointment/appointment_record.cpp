/*
 * Computes the amounts and texts of an appointment record. The paid amount and the invoice's
 * discount line both use appliedDiscount(), so they agree.
 */
#include "appointment_record.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane {

int AppointmentRecord::appliedDiscount() const
{
    // std::clamp needs an upper bound no lower than the lower one, hence the inner max for a
    // negative price. Price 50 with discount 80 gives 50.
    return std::clamp(discount, 0, std::max(price, 0));
}

bool AppointmentRecord::operator==(const AppointmentRecord &other) const
{
    // A new field must be compared here too, or InvoiceWriter::setRecord() ignores a change to it.
    return appointmentId == other.appointmentId && dateTime == other.dateTime && service == other.service &&
           serviceDescription == other.serviceDescription && specialist == other.specialist &&
           specialistRating == other.specialistRating && price == other.price && discount == other.discount;
}

QString AppointmentRecord::dollars(int amount)
{
    return QStringLiteral("$ %1").arg(amount);
}

AppointmentRecord AppointmentRecord::sample()
{
    AppointmentRecord record;
    record.appointmentId = QStringLiteral("859685");
    record.dateTime = QCoreApplication::translate("AppointmentRecord", "13 Mar 1996, 10:30 PM");
    record.service = QCoreApplication::translate("AppointmentRecord", "Hair Color");
    record.serviceDescription =
        QCoreApplication::translate("AppointmentRecord", "Lorem ipsum is just dummy text.");
    record.specialist = QStringLiteral("Nils Varrow");
    record.specialistRating = 4.0;
    record.price = 50;
    return record;
}

} // namespace orvane
