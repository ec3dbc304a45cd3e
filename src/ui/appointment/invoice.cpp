#include "invoice.h"

#include <QCoreApplication>

namespace orvane {

Invoice Invoice::sample()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("Invoice", text); };
    const QString dollars = QStringLiteral("$ %1");
    Invoice invoice;
    invoice.appointmentId = QStringLiteral("859685");
    invoice.dateTime = tr("13 Mar 1996, 10:30 PM");
    invoice.service = tr("Hair Color");
    invoice.serviceDescription = tr("Lorem ipsum is just dummy text.");
    invoice.specialist = QStringLiteral("Nils Varrow");
    invoice.priceLines = {{tr("Total"), dollars.arg(50)}, {tr("Discount"), dollars.arg(20)}};
    invoice.totalLabel = tr("Total Pay");
    invoice.totalAmount = dollars.arg(30);
    return invoice;
}

} // namespace orvane
