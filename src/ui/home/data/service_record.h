#pragma once

#include <QCborValue>
#include <QObject>
#include <QString>

namespace orvane {

struct ServiceRecord {
    Q_GADGET
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString img;
    QString title;
    bool operator==(const ServiceRecord &o) const { return img == o.img && title == o.title; }
};

// where names the record in warnings about its fields.
[[nodiscard]] ServiceRecord serviceFromJson(const QCborValue &value,
                                            const QString &where = QStringLiteral("categoryData"));

} // namespace orvane
