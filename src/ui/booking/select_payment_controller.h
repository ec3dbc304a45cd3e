#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The payment-option sheet's state: which option is on (none at first) and where "Pay" leads.
// No payment is made: the outcome depends on the option alone.
class SelectPaymentController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedOption READ selectedOption NOTIFY selectedOptionChanged)
    Q_PROPERTY(QString resultScreen READ resultScreen NOTIFY selectedOptionChanged)
public:
    enum Option { None = -1, Stripe = 1, Razorpay = 2, CashOnSalon = 3 };
    Q_ENUM(Option)

    explicit SelectPaymentController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] int selectedOption() const { return m_selectedOption; }
    // Options 1 to 3; anything else is ignored.
    Q_INVOKABLE void select(int option);

    // Success for no option and for options up to 2, failure for cash on salon.
    [[nodiscard]] static bool succeeds(int option) { return option <= Razorpay; }
    // The type name of the screen that "Pay" opens.
    [[nodiscard]] static QString resultScreenFor(int option);
    [[nodiscard]] QString resultScreen() const { return resultScreenFor(m_selectedOption); }

signals:
    void selectedOptionChanged();

private:
    int m_selectedOption = None;
};

} // namespace orvane
