/*
 * Gives weekday and weekend names the same primary colour, and the calendar's default font at its
 * default size.
 */
#include "widgets/calendar/customization/days_of_week_style.h"

#include "values/style.h"
#include "widgets/calendar/customization/calendar_style.h"

namespace orvane {

QColor DaysOfWeekStyle::weekdayColor()
{
    return Style::colorPrimary();
}

QColor DaysOfWeekStyle::weekendColor()
{
    return Style::colorPrimary();
}

QFont DaysOfWeekStyle::font()
{
    return CalendarStyle::defaultFont();
}

} // namespace orvane
