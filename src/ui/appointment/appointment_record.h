#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One past appointment as the details page shows it and its invoice bills it. Amounts are
// whole dollars; what was paid is the price less the discount, never below nothing.
struct AppointmentRecord {
    Q_GADGET
    QML_VALUE_TYPE(appointmentRecord)
    Q_PROPERTY(QString appointmentId MEMBER appointmentId)
    Q_PROPERTY(QString dateTime MEMBER dateTime)
    Q_PROPERTY(QString service MEMBER service)
    Q_PROPERTY(QString serviceDescription MEMBER serviceDescription)
    Q_PROPERTY(QString specialist MEMBER specialist)
    Q_PROPERTY(double specialistRating MEMBER specialistRating)
    Q_PROPERTY(int price MEMBER price)
    Q_PROPERTY(int discount MEMBER discount)
    Q_PROPERTY(int paid READ paid)
    Q_PROPERTY(QString priceText READ priceText)
    Q_PROPERTY(QString paidText READ paidText)
public:
    QString appointmentId;
    QString dateTime;
    QString service;
    QString serviceDescription;
    QString specialist;
    double specialistRating = 0;
    int price = 0;
    int discount = 0;

    // A discount below nothing is none; one above the price leaves nothing to pay.
    [[nodiscard]] int appliedDiscount() const;
    [[nodiscard]] int paid() const { return price - appliedDiscount(); }
    [[nodiscard]] QString priceText() const { return dollars(price); }
    [[nodiscard]] QString paidText() const { return dollars(paid()); }

    [[nodiscard]] bool operator==(const AppointmentRecord &other) const;
    [[nodiscard]] bool operator!=(const AppointmentRecord &other) const { return !(*this == other); }

    // "$ 50": the dollar sign, one space, the amount.
    [[nodiscard]] static QString dollars(int amount);
    // The appointment the past cards and the details page show.
    [[nodiscard]] static AppointmentRecord sample();
};

} // namespace orvane
