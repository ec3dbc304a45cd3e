/*
 * Computes the player's width: 1000 by 450 gives 800, never below zero.
 */
#include "ui/service/service_layout.h"

#include <algorithm>

namespace orvane {

double ServiceLayout::playerWidth(double width, double availableHeight)
{
    return std::max(0.0, std::min(width, availableHeight * 16.0 / 9.0));
}

} // namespace orvane
