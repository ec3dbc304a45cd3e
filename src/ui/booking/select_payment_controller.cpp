/*
 * Records the chosen payment option and maps an option to the name of its result screen.
 */
#include "ui/booking/select_payment_controller.h"

namespace orvane {

void SelectPaymentController::select(int option)
{
    // The range test relies on the options being consecutive, and it also rejects None.
    if (option < Stripe || option > CashOnSalon || option == m_selectedOption)
        return;
    m_selectedOption = option;
    emit selectedOptionChanged();
}

QString SelectPaymentController::resultScreenFor(int option)
{
    return succeeds(option) ? QStringLiteral("AppointmentSuccessScreen")
                            : QStringLiteral("AppointmentFailureScreen");
}

} // namespace orvane
