/*
 * Turns one CBOR value into a category record, keeping its nested entries as a raw array.
 */
#include "ui/home/category_record.h"

#include "ui/home/record_fields.h"

#include <QCborMap>

#include <cmath>

namespace orvane {

CategoryRecord categoryFromJson(const QCborValue &value)
{
    const QCborMap o = value.toMap();
    CategoryRecord r;
    r.img = stringField(o, "img");
    r.title = stringField(o, "title");
    // A missing key or a value of another type gives an empty array.
    r.categoryData = o.value(QLatin1String("categoryData")).toArray();
    return r;
}

} // namespace orvane
