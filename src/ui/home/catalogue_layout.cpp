/*
 * Works out picture and grid cell sizes, clamping widths at zero.
 */
#include "ui/home/catalogue_layout.h"

#include <algorithm>

namespace orvane {

namespace {
constexpr double kCardPicture = 220;
constexpr double kFrame = 5;
} // namespace

double CatalogueLayout::cardPictureWidth(double cardWidth)
{
    // Card width 200 gives 190, and from 230 up the picture stays at 220.
    return std::max(0.0, std::min(kCardPicture, cardWidth - 2 * kFrame));
}

double CatalogueLayout::gridCellWidth(double gridWidth, int columns, double spacing)
{
    if (columns <= 0)
        return 0;
    // There is one gap fewer than columns: width 400, 2 columns and spacing 10 give 195.
    return std::max(0.0, (gridWidth - spacing * (columns - 1)) / columns);
}

double CatalogueLayout::gridCellHeight(double gridWidth, int columns, double spacing, double ratio)
{
    if (ratio <= 0)
        return 0;
    return gridCellWidth(gridWidth, columns, spacing) / ratio;
}

} // namespace orvane
