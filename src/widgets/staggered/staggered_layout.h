#pragma once

#include <QList>

#include <optional>

namespace orvane {

// One tile of a staggered grid: how many cross-axis cells it spans and how long it is along
// the scrolling axis, either fixed or following a picture's proportions (aspect = length
// over cross size, used when above 0).
struct StaggeredTile {
    int cells = 1;
    double length = 0;
    double aspect = 0;
};

struct StaggeredGeometry {
    int crossAxisCount = 1;
    double crossExtent = 0;  // the grid's size across the scrolling axis
    double mainSpacing = 0;  // between tiles along the scrolling axis
    double crossSpacing = 0; // between tiles across it
};

// Where a tile went, in grid coordinates (main = along the scrolling axis).
struct TilePlacement {
    int index = 0;
    int cell = 0;
    int cells = 1;
    double mainOffset = 0;
    double mainLength = 0;
    double crossOffset = 0;
    double crossLength = 0;
};

// Places tiles in index order, each at the lowest main-axis offset where a run of its
// number of consecutive cross-axis cells is free (the first such run on ties). Tiles of one
// cell in a grid of equal spans thus go to the shortest column, leftmost on ties. Placement
// ends at the first index without a tile.
[[nodiscard]] QList<TilePlacement> placeStaggered(const StaggeredGeometry &geometry,
                                                  const QList<std::optional<StaggeredTile>> &tiles);

// The grid's length along the scrolling axis: the far end of its furthest tile.
[[nodiscard]] double staggeredExtent(const QList<TilePlacement> &placements);

// The size of one cell across the scrolling axis.
[[nodiscard]] double staggeredCellExtent(const StaggeredGeometry &geometry);

} // namespace orvane
