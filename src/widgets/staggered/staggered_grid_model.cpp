/*
 * Exposes as rows only the tiles near the viewport, while placements are kept for the whole list.
 * Changes to tiles or geometry go through relayout(), which places everything again and resets the
 * model. Viewport changes go through updateWindow(), which edits the rows in place. Rows index
 * m_window, whose entries are tile indexes into m_placements, so a row number and a tile number
 * usually differ once the view has scrolled.
 */
#include "widgets/staggered/staggered_grid_model.h"

#include <QRectF>
#include <QVariantMap>

namespace orvane {

StaggeredGridModel::StaggeredGridModel(QObject *parent) : QAbstractListModel(parent) {}

int StaggeredGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QRectF StaggeredGridModel::rectOf(const TilePlacement &p) const
{
    // Placements are stored along the scrolling (main) axis and across it; only here do they
    // become x and y.
    if (m_orientation == Qt::Horizontal)
        return {p.mainOffset, p.crossOffset, p.mainLength, p.crossLength};
    return {p.crossOffset, p.mainOffset, p.crossLength, p.mainLength};
}

QVariant StaggeredGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int tile = m_window.at(index.row());
    const QRectF r = rectOf(m_placements.at(tile));
    switch (role) {
    case TileIndexRole:
        return tile;
    case TileXRole:
        return r.x();
    case TileYRole:
        return r.y();
    case TileWidthRole:
        return r.width();
    case TileHeightRole:
        return r.height();
    default:
        return {};
    }
}

QHash<int, QByteArray> StaggeredGridModel::roleNames() const
{
    return {{TileIndexRole, "tileIndex"},
            {TileXRole, "tileX"},
            {TileYRole, "tileY"},
            {TileWidthRole, "tileWidth"},
            {TileHeightRole, "tileHeight"}};
}

// The placement call doesn't receive the orientation, but every rectangle swaps its axes, so the
// reset makes views read them all again.
void StaggeredGridModel::setOrientation(Qt::Orientation o)
{
    if (o == m_orientation)
        return;
    m_orientation = o;
    relayout();
}

void StaggeredGridModel::setCrossAxisCount(int count)
{
    if (count == m_geometry.crossAxisCount)
        return;
    m_geometry.crossAxisCount = count;
    relayout();
}

void StaggeredGridModel::setCrossExtent(double extent)
{
    // Adding 1 to both sides gives the comparison a usable tolerance near zero, where
    // qFuzzyCompare is purely relative.
    if (qFuzzyCompare(extent + 1, m_geometry.crossExtent + 1))
        return;
    m_geometry.crossExtent = extent;
    relayout();
}

void StaggeredGridModel::setSpacing(double spacing)
{
    // Comparing one field is enough after the first change, since this setter writes the same
    // value to both.
    if (qFuzzyCompare(spacing + 1, m_geometry.mainSpacing + 1))
        return;
    m_geometry.mainSpacing = spacing;
    m_geometry.crossSpacing = spacing;
    relayout();
}

void StaggeredGridModel::setTiles(const QVariantList &tiles)
{
    m_tileSpecs = tiles;
    relayout();
}

void StaggeredGridModel::setViewportStart(double start)
{
    if (qFuzzyCompare(start + 1, m_viewportStart + 1))
        return;
    m_viewportStart = start;
    emit viewportChanged();
    updateWindow();
}

void StaggeredGridModel::setViewportLength(double length)
{
    if (qFuzzyCompare(length + 1, m_viewportLength + 1))
        return;
    m_viewportLength = length;
    emit viewportChanged();
    updateWindow();
}

void StaggeredGridModel::setCacheExtent(double extent)
{
    if (qFuzzyCompare(extent + 1, m_cacheExtent + 1))
        return;
    m_cacheExtent = extent;
    emit viewportChanged();
    updateWindow();
}

QList<std::optional<StaggeredTile>> StaggeredGridModel::parseTiles(const QVariantList &specs)
{
    QList<std::optional<StaggeredTile>> tiles;
    tiles.reserve(specs.size());
    for (const QVariant &spec : specs) {
        const QVariantMap m = spec.toMap();
        // An entry that is empty or not a map still takes a slot, so later tiles keep their
        // indexes.
        if (m.isEmpty()) {
            tiles.append(std::nullopt);
            continue;
        }
        StaggeredTile t;
        t.cells = m.value(QStringLiteral("cells"), 1).toInt();
        t.length = m.value(QStringLiteral("length"), 0).toDouble();
        t.aspect = m.value(QStringLiteral("aspect"), 0).toDouble();
        tiles.append(t);
    }
    return tiles;
}

void StaggeredGridModel::relayout()
{
    // A new layout moves every tile: the window is rebuilt from scratch.
    beginResetModel();
    // The old window must be emptied before the reset ends, since its indexes may lie beyond the
    // new placements.
    m_placements = placeStaggered(m_geometry, parseTiles(m_tileSpecs));
    m_extent = staggeredExtent(m_placements);
    m_window.clear();
    endResetModel();
    emit layoutChanged();
    updateWindow();
    // If the new layout leaves no tile in view, updateWindow() sees two empty lists and returns
    // early, so the count is announced here.
    emit countChanged();
}

void StaggeredGridModel::updateWindow()
{
    // With start 1000, length 800 and cache 200, the range is 800 to 2000. A tile at 700 of length
    // 100 ends exactly at 800 and is left out.
    const double from = m_viewportStart - m_cacheExtent;
    const double to = m_viewportStart + m_viewportLength + m_cacheExtent;
    QList<int> wanted;
    for (const TilePlacement &p : std::as_const(m_placements)) {
        if (p.mainOffset < to && p.mainOffset + p.mainLength > from)
            wanted.append(p.index);
    }
    if (wanted == m_window)
        return;

    // Walk both ascending lists: drop rows that left, insert rows that came, keep the rest.
    const int before = count();
    int row = 0;
    int w = 0;
    // From {2, 3, 5} to {3, 4, 5}: 2 is removed, 3 is kept, 4 is inserted at row 1 and 5 is kept.
    // Kept rows are never reset, so views can hold on to their delegates.
    while (row < m_window.size() || w < wanted.size()) {
        const bool haveOld = row < m_window.size();
        const bool haveNew = w < wanted.size();
        if (haveOld && haveNew && m_window.at(row) == wanted.at(w)) {
            ++row;
            ++w;
        } else if (haveOld && (!haveNew || m_window.at(row) < wanted.at(w))) {
            beginRemoveRows({}, row, row);
            // The row number stays put, because the next old entry moves into this place.
            m_window.removeAt(row);
            endRemoveRows();
        } else {
            beginInsertRows({}, row, row);
            m_window.insert(row, wanted.at(w));
            endInsertRows();
            ++row;
            ++w;
        }
    }
    if (count() != before)
        emit countChanged();
}

// Takes a tile index rather than a row, so it also answers for tiles outside the window; an index
// out of range gives an empty map.
QVariantMap StaggeredGridModel::tileRect(int index) const
{
    if (index < 0 || index >= m_placements.size())
        return {};
    const QRectF r = rectOf(m_placements.at(index));
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

} // namespace orvane
