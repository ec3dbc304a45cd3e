/*
 * Turns one CBOR value into an arrival record, field by field.
 */
#include "ui/home/arrival_record.h"

#include "ui/home/record_fields.h"

#include <QCborMap>

#include <cmath>

namespace orvane {

ArrivalRecord arrivalFromJson(const QCborValue &value)
{
    // A value that is not a map gives an empty one, so the lookups below find no keys.
    const QCborMap o = value.toMap();
    ArrivalRecord r;
    r.img = stringField(o, "img");
    r.title = stringField(o, "title");
    r.price = scalarField(o, "price");
    r.discount = scalarField(o, "discount");
    return r;
}

} // namespace orvane
