#include "ui/home/specialist_record.h"

#include "ui/home/record_fields.h"

#include <QCborMap>

#include <cmath>

namespace orvane {

SpecialistRecord specialistFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    SpecialistRecord r;
    r.img = stringField(o, "img");
    r.name = stringField(o, "name");
    // Any number is read as the rating, 4 as well as 4.0: the document is ours, and a
    // whole number there must not blank the screen.
    const QCborValue rating = o.value(QLatin1String("rating"));
    r.rating = rating.isInteger() ? double(rating.toInteger()) : rating.isDouble() ? rating.toDouble() : 0.0;
    if (!std::isfinite(r.rating))
        r.rating = 0.0;
    r.fees = scalarField(o, "fees");
    r.service = stringField(o, "service");
    return r;
}

} // namespace orvane
