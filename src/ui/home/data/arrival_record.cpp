/*
 * Builds one arrival record field by field through RecordFields, which is given the record's name
 * and the fault log for its warnings.
 */
#include "ui/home/data/arrival_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

ArrivalRecord arrivalFromJson(const QCborValue &value, const QString &where, FaultLog *faults)
{
    const RecordFields f(value, where, faults);
    ArrivalRecord r;
    r.img = f.string("img");
    r.title = f.string("title");
    r.price = f.amount("price");
    r.discount = f.amount("discount");
    return r;
}

} // namespace orvane
