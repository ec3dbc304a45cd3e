/*
 * Packs tiles into a grid and measures the result. One pass over the tiles keeps, for each cell,
 * the offset where it is next free. The extent is read from the finished placements, and nothing
 * is stored between calls.
 */
#include "widgets/staggered/staggered_layout.h"

#include <algorithm>
#include <vector>

namespace orvane {

double staggeredCellExtent(const StaggeredGeometry &g)
{
    if (g.crossAxisCount < 1)
        return 0;
    // Three cells have two gaps: 320 across with spacing 10 leaves 300, so 100 a cell.
    const double free = g.crossExtent - (g.crossAxisCount - 1) * g.crossSpacing;
    return std::max(0.0, free / g.crossAxisCount);
}

QList<TilePlacement> placeStaggered(const StaggeredGeometry &g,
                                    const QList<std::optional<StaggeredTile>> &tiles)
{
    QList<TilePlacement> placed;
    if (g.crossAxisCount < 1)
        return placed;
    const double cell = staggeredCellExtent(g);
    // Where each cross-axis cell becomes free again along the main axis.
    std::vector<double> freeFrom(static_cast<size_t>(g.crossAxisCount), 0.0);
    placed.reserve(tiles.size());

    for (int i = 0; i < tiles.size(); ++i) {
        if (!tiles.at(i))
            break;
        const StaggeredTile &t = *tiles.at(i);
        // Cutting an oversized span guarantees the search below at least one run.
        const int span = std::clamp(t.cells, 1, g.crossAxisCount);

        int bestCell = 0;
        double bestOffset = -1;
        for (int c = 0; c + span <= g.crossAxisCount; ++c) {
            const auto first = freeFrom.begin() + c;
            // A run is free only once its latest cell is: with offsets 50, 0, 30 and span 2 the
            // runs give 50 and 30, so cell 1 wins.
            const double offset = *std::max_element(first, first + span);
            if (bestOffset < 0 || offset < bestOffset) {
                bestOffset = offset;
                bestCell = c;
            }
        }

        TilePlacement p;
        p.index = i;
        p.cell = bestCell;
        p.cells = span;
        p.crossOffset = bestCell * (cell + g.crossSpacing);
        p.crossLength = span * cell + (span - 1) * g.crossSpacing;
        p.mainOffset = bestOffset;
        p.mainLength = t.aspect > 0 ? p.crossLength * t.aspect : std::max(0.0, t.length);
        // The spacing goes in here and not into mainLength, which keeps a trailing gap out of the
        // extent.
        std::fill(freeFrom.begin() + bestCell, freeFrom.begin() + bestCell + span,
                  p.mainOffset + p.mainLength + g.mainSpacing);
        placed.append(p);
    }
    return placed;
}

double staggeredExtent(const QList<TilePlacement> &placements)
{
    double end = 0;
    for (const TilePlacement &p : placements)
        end = std::max(end, p.mainOffset + p.mainLength);
    return end;
}

} // namespace orvane
