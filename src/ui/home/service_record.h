/*
 * Holds two texts as a value type whose properties QML can read, and declares the function that
 * fills it from a parsed value.
 */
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

[[nodiscard]] ServiceRecord serviceFromJson(const QCborValue &value);

} // namespace orvane
