#include "ui/home/data/specialist_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

SpecialistRecord specialistFromJson(const QCborValue &value, const QString &where, FaultLog *faults)
{
    const RecordFields f(value, where, faults);
    SpecialistRecord r;
    r.img = f.string("img");
    r.name = f.string("name");
    // Any number from 0 to 5 is read as the rating, 4 as well as 4.0: the document is ours,
    // and a whole number there must not blank the screen. One outside the scale (negative,
    // above 5, too large to read) is a fault and is left out, as a mistyped field is.
    r.rating = f.rating("rating");
    r.fees = f.amount("fees");
    r.service = f.string("service");
    return r;
}

} // namespace orvane
