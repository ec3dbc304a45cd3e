#include "ui/home/data/service_record.h"

#include "ui/home/data/record_fields.h"

namespace orvane {

ServiceRecord serviceFromJson(const QCborValue &value, const QString &where)
{
    const RecordFields f(value, where);
    return ServiceRecord{f.string("img"), f.string("title")};
}

} // namespace orvane
