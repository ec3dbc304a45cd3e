#include "ui/home/data/arrival_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

ArrivalRecord arrivalFromJson(const QCborValue &value, const QString &where)
{
    const RecordFields f(value, where);
    ArrivalRecord r;
    r.img = f.string("img");
    r.title = f.string("title");
    r.price = f.scalar("price");
    r.discount = f.scalar("discount");
    return r;
}

} // namespace orvane
