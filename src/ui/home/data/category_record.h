#pragma once

#include <QCborArray>
#include <QCborValue>
#include <QObject>
#include <QString>

namespace orvane {

class FaultLog;

struct CategoryRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString img;
    QString title;
    // Handed whole to the service list; empty when the field is missing or not an array.
    QCborArray categoryData;
};

// where names the record in warnings about its fields; with faults they are collected
// there, to be told once for the list.
[[nodiscard]] CategoryRecord categoryFromJson(const QCborValue &value,
                                              const QString &where = QStringLiteral("category"),
                                              FaultLog *faults = nullptr);

} // namespace orvane
