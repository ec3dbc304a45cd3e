#include "ui/home/data/specialist_record.h"

#include "ui/home/data/record_fields.h"

#include <algorithm>

namespace orvane {

SpecialistRecord specialistFromJson(const QCborValue &value, const QString &where)
{
    const RecordFields f(value, where);
    SpecialistRecord r;
    r.img = f.string("img");
    r.name = f.string("name");
    // Any number is read as the rating, 4 as well as 4.0: the document is ours, and a
    // whole number there must not blank the screen. Stars go from 0 to 5, so a rating
    // read as infinite or beyond the scale is shown at its nearest end.
    r.rating = std::clamp(f.number("rating"), 0.0, 5.0);
    r.fees = f.scalar("fees");
    r.service = f.string("service");
    return r;
}

} // namespace orvane
