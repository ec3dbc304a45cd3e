/*
 * Builds one category record through RecordFields, keeping its services as a raw CBOR array that
 * is not checked here.
 */
#include "ui/home/data/category_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

CategoryRecord categoryFromJson(const QCborValue &value, const QString &where, FaultLog *faults)
{
    const RecordFields f(value, where, faults);
    CategoryRecord r;
    r.img = f.string("img");
    r.title = f.string("title");
    r.categoryData = f.array("categoryData");
    return r;
}

} // namespace orvane
