#pragma once

#include <QCborValue>
#include <QObject>
#include <QString>

namespace orvane {

class FaultLog;

struct SpecialistRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(QString fees MEMBER fees)
    Q_PROPERTY(QString service MEMBER service)
public:
    QString img;
    QString name;
    double rating = 0;
    QString fees; // text form of the scalar
    QString service;
};

// where names the record in warnings about its fields; with faults they are collected
// there, to be told once for the list.
[[nodiscard]] SpecialistRecord specialistFromJson(const QCborValue &value,
                                                  const QString &where = QStringLiteral("hair_specialist"),
                                                  FaultLog *faults = nullptr);

} // namespace orvane
