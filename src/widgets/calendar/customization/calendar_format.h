#pragma once

#include <QString>

namespace orvane {

// How many weeks a calendar page shows; the app lays out single weeks only.
enum class CalendarFormat { week };

// The name of a format in the calendar's format table (not shown in the header).
[[nodiscard]] inline QString calendarFormatName(CalendarFormat format)
{
    switch (format) {
    case CalendarFormat::week:
        break;
    }
    return QStringLiteral("Week");
}

// Whether a tap picks one day or the ends of a range; the app always picks single days.
enum class RangeSelectionMode { toggledOff, toggledOn, enforced };

[[nodiscard]] inline bool isRangeSelectionOn(RangeSelectionMode mode)
{
    return mode == RangeSelectionMode::toggledOn || mode == RangeSelectionMode::enforced;
}

} // namespace orvane
