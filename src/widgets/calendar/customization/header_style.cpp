/*
 * Takes the chevron colour from the shared primary colour in Style.
 */
#include "widgets/calendar/customization/header_style.h"

#include "values/style.h"

namespace orvane {

QColor HeaderStyle::chevronColor()
{
    return Style::colorPrimary();
}

} // namespace orvane
