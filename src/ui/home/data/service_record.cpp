/*
 * Builds one service record from a JSON value; a missing or mistyped field becomes an empty
 * string.
 */
#include "ui/home/data/service_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

ServiceRecord serviceFromJson(const QCborValue &value, const QString &where, FaultLog *faults)
{
    const RecordFields f(value, where, faults);
    return ServiceRecord{f.string("img"), f.string("title")};
}

} // namespace orvane
