/*
 * Reads one member of a CBOR map as text: stringField accepts strings only, while scalarField
 * leaves the conversion to scalarText.
 */
#pragma once

#include "ui/home/scalar_text.h"

#include <QCborMap>
#include <QCborValue>
#include <QLatin1String>
#include <QString>

namespace orvane {

inline QString stringField(const QCborMap &o, const char *key)
{
    const QCborValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

inline QString scalarField(const QCborMap &o, const char *key)
{
    return scalarText(o.value(QLatin1String(key)));
}

} // namespace orvane
