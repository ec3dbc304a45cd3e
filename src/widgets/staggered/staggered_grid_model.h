#pragma once

#include "widgets/staggered/staggered_layout.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A staggered grid laid out once in C++ and shown a window at a time: the rows of this model
// are only the tiles that meet the viewport (with a margin), so a view creates delegates for
// what is near the screen however many tiles the grid has. Tiles keep their rows while they
// stay in the window, so scrolling never rebuilds a tile that is still shown.
class StaggeredGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY layoutChanged)
    Q_PROPERTY(int crossAxisCount READ crossAxisCount WRITE setCrossAxisCount NOTIFY layoutChanged)
    Q_PROPERTY(double crossExtent READ crossExtent WRITE setCrossExtent NOTIFY layoutChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    // Entries: {cells, length} for a fixed tile, {cells, aspect} for a picture's proportions,
    // or null, where the grid ends.
    Q_PROPERTY(QVariantList tiles READ tiles WRITE setTiles NOTIFY layoutChanged)
    Q_PROPERTY(double viewportStart READ viewportStart WRITE setViewportStart NOTIFY viewportChanged)
    Q_PROPERTY(double viewportLength READ viewportLength WRITE setViewportLength NOTIFY viewportChanged)
    Q_PROPERTY(double cacheExtent READ cacheExtent WRITE setCacheExtent NOTIFY viewportChanged)
    Q_PROPERTY(double contentExtent READ contentExtent NOTIFY layoutChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY layoutChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { TileIndexRole = Qt::UserRole + 1, TileXRole, TileYRole, TileWidthRole, TileHeightRole };

    explicit StaggeredGridModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation o);
    [[nodiscard]] int crossAxisCount() const { return m_geometry.crossAxisCount; }
    void setCrossAxisCount(int count);
    [[nodiscard]] double crossExtent() const { return m_geometry.crossExtent; }
    void setCrossExtent(double extent);
    [[nodiscard]] double spacing() const { return m_geometry.mainSpacing; }
    void setSpacing(double spacing);
    [[nodiscard]] QVariantList tiles() const { return m_tileSpecs; }
    void setTiles(const QVariantList &tiles);
    [[nodiscard]] double viewportStart() const { return m_viewportStart; }
    void setViewportStart(double start);
    [[nodiscard]] double viewportLength() const { return m_viewportLength; }
    void setViewportLength(double length);
    [[nodiscard]] double cacheExtent() const { return m_cacheExtent; }
    void setCacheExtent(double extent);

    [[nodiscard]] double contentExtent() const { return m_extent; }
    // Tiles the grid places (all of them, shown or not).
    [[nodiscard]] int tileCount() const { return static_cast<int>(m_placements.size()); }
    // Tiles in the window (the rows of this model).
    [[nodiscard]] int count() const { return static_cast<int>(m_window.size()); }
    [[nodiscard]] const QList<TilePlacement> &placements() const { return m_placements; }
    // The placement of tile `index` as
    // {x, y, width, height} in view coordinates (empty for no such tile).
    [[nodiscard]] Q_INVOKABLE QVariantMap tileRect(int index) const;

    [[nodiscard]] static QList<std::optional<StaggeredTile>> parseTiles(const QVariantList &specs);

signals:
    void layoutChanged();
    void viewportChanged();
    void countChanged();

private:
    void relayout();
    void updateWindow();
    [[nodiscard]] QRectF rectOf(const TilePlacement &p) const;

    Qt::Orientation m_orientation = Qt::Vertical;
    StaggeredGeometry m_geometry;
    QVariantList m_tileSpecs;
    QList<TilePlacement> m_placements;
    double m_extent = 0;
    double m_viewportStart = 0;
    double m_viewportLength = 0;
    double m_cacheExtent = 0;
    QList<int> m_window; // tile indices shown, ascending
};

} // namespace orvane
