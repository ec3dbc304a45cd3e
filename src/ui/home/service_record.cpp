/*
 * Builds a record from a parsed value; anything but a map reads as an empty map, giving empty
 * texts.
 */
#include "ui/home/service_record.h"

#include "ui/home/record_fields.h"

#include <QCborMap>

#include <cmath>

namespace orvane {

ServiceRecord serviceFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    return ServiceRecord{stringField(o, "img"), stringField(o, "title")};
}

} // namespace orvane
