#pragma once

#include <QCborValue>
#include <QObject>
#include <QString>

namespace orvane {

class FaultLog;

struct ArrivalRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString discount MEMBER discount)
public:
    QString img;
    QString title;
    QString price;    // text form
    QString discount; // text form
};

// where names the record in warnings about its fields; with faults they are collected
// there, to be told once for the list.
[[nodiscard]] ArrivalRecord arrivalFromJson(const QCborValue &value,
                                            const QString &where = QStringLiteral("arrival"),
                                            FaultLog *faults = nullptr);

} // namespace orvane
