#pragma once

#include <QCborValue>
#include <QObject>
#include <QString>

namespace orvane {

class FaultLog;

struct ServiceRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString img;
    QString title;
    bool operator==(const ServiceRecord &o) const { return img == o.img && title == o.title; }
};

// where names the record in warnings about its fields; with faults they are collected
// there, to be told once for the list.
[[nodiscard]] ServiceRecord serviceFromJson(const QCborValue &value,
                                            const QString &where = QStringLiteral("categoryData"),
                                            FaultLog *faults = nullptr);

} // namespace orvane
