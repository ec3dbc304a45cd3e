#pragma once

#include "ui/home/data/arrival_record.h"
#include "ui/home/data/category_record.h"
#include "ui/home/data/specialist_record.h"

#include <QList>
#include <QStringList>

namespace orvane {

struct HomeLists {
    bool ok = false; // false: unreadable, not JSON, or a needed key missing or not an array
    QList<CategoryRecord> categories;
    QStringList banners;
    QList<SpecialistRecord> specialists;
    QList<ArrivalRecord> arrivals;
};

} // namespace orvane
