/*
 * Checks the staggered grid in two steps. placeStaggered() turns a geometry and a list of tiles
 * into positions, and the tests compare these with numbers worked out by hand. StaggeredGridModel
 * uses a viewport to choose which of the placed tiles are rows, and gives their rectangles along
 * either axis. A tile is an optional value, and the first empty one ends the grid.
 */
#include "ui/service/service_details_controller.h"
#include "widgets/staggered/staggered_grid_model.h"
#include "widgets/staggered/staggered_layout.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

using TileList = QList<std::optional<StaggeredTile>>;
// The declarations let both types travel in a QVariant, which addColumn() and QFETCH() need. They
// have to stand outside any namespace.
Q_DECLARE_METATYPE(StaggeredGeometry)
Q_DECLARE_METATYPE(TileList)

namespace {

// Each pair is a span in cells and a fixed length along the scrolling axis. The proportion stays
// 0, so the length is used as given.
QList<std::optional<StaggeredTile>> fixedTiles(const QList<QPair<int, double>> &sizes)
{
    QList<std::optional<StaggeredTile>> tiles;
    for (const auto &s : sizes)
        tiles.append(StaggeredTile{s.first, s.second, 0});
    return tiles;
}

// Here the fixed length is 0, and the length follows from the width: a tile 203 wide with a
// proportion of 1.5 is 304.5 long.
QList<std::optional<StaggeredTile>> pictureTiles(int cells, const QList<double> &aspects)
{
    QList<std::optional<StaggeredTile>> tiles;
    for (double a : aspects)
        tiles.append(StaggeredTile{cells, 0, a});
    return tiles;
}

// The service details gallery: 4 cells across a 330-high box, 8 apart.
const StaggeredGeometry kGallery{4, 330, 8, 8};

// Takes the sizes from the controller that feeds the page, so a change to the gallery there shows
// up in these tests. Images without a size stay in the list as empty entries.
QList<std::optional<StaggeredTile>> galleryTiles()
{
    return StaggeredGridModel::parseTiles(ServiceDetailsController().galleryTiles());
}

} // namespace

class TstStaggeredLayout : public QObject {
    Q_OBJECT

private slots:
    // Each tile: which cell it starts at and its offset along the scrolling axis.
    void placement_data()
    {
        // A cell is the cross extent without its gaps, shared out evenly: (330 - 3 * 8) / 4 = 76.5
        // for the gallery and (418 - 3 * 12) / 4 = 95.5 for the wall. A tile of 2 wall cells also
        // covers the gap between them: 2 * 95.5 + 12 = 203.
        QTest::addColumn<StaggeredGeometry>("geometry");
        QTest::addColumn<TileList>("tiles");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QList<double>>("offsets");
        QTest::addColumn<QList<double>>("lengths");

        // Cell 76.5 across. Tiles 2 (3 cells) and 3 (1 cell) fill one column of 4 together.
        QTest::newRow("gallery, first eight tiles")
            << kGallery << galleryTiles().mid(0, 8) << QList<int>{0, 2, 0, 3, 0, 1, 0, 2}
            << QList<double>{0, 0, 158, 158, 276, 276, 434, 434}
            << QList<double>{150, 150, 110, 110, 150, 150, 150, 150};
        // Phone wall: 418 wide, 12 apart, tiles of 2 cells (203 wide), heights from proportions.
        QTest::newRow("wall, shortest column first")
            << StaggeredGeometry{4, 418, 12, 12} << pictureTiles(2, {1.5, 1.0, 0.5, 2.0, 0.25})
            << QList<int>{0, 2, 2, 0, 2} << QList<double>{0, 0, 215, 316.5, 328.5}
            << QList<double>{304.5, 203, 101.5, 406, 50.75};
        // The third tile finds both halves free at 203 + 12 = 215 and takes the left one.
        QTest::newRow("wall, ties go left")
            << StaggeredGeometry{4, 418, 12, 12} << pictureTiles(2, {1, 1, 1, 1}) << QList<int>{0, 2, 0, 2}
            << QList<double>{0, 0, 215, 215} << QList<double>{203, 203, 203, 203};
        // Desktop wall: four columns of one cell (95.5 wide).
        QTest::newRow("desktop wall, four columns")
            << StaggeredGeometry{4, 418, 12, 12} << pictureTiles(1, {2, 1, 1, 1, 0.5, 3})
            << QList<int>{0, 1, 2, 3, 1, 2} << QList<double>{0, 0, 0, 0, 107.5, 107.5}
            << QList<double>{191, 95.5, 95.5, 95.5, 47.75, 286.5};
        // The span of 5 is cut down to the 2 cells there are, so the next tile can only start
        // below it, at 10.
        QTest::newRow("a span wider than the grid takes the whole row")
            << StaggeredGeometry{2, 100, 0, 0} << fixedTiles({{5, 10}, {1, 10}}) << QList<int>{0, 0}
            << QList<double>{0, 10} << QList<double>{10, 10};
        QTest::newRow("no tiles") << kGallery << TileList{} << QList<int>{} << QList<double>{}
                                  << QList<double>{};
    }
    void placement()
    {
        QFETCH(StaggeredGeometry, geometry);
        QFETCH(TileList, tiles);
        QFETCH(QList<int>, cells);
        QFETCH(QList<double>, offsets);
        QFETCH(QList<double>, lengths);

        // A tile goes where its cells are free soonest. In the row "wall, shortest column first"
        // the right half is free at 203 + 12 = 215 and the left at 304.5 + 12 = 316.5, so tile 2
        // goes right. That moves the right half to 215 + 101.5 + 12 = 328.5, and tile 3 goes left.
        const QList<TilePlacement> placed = placeStaggered(geometry, tiles);
        QCOMPARE(placed.size(), cells.size());
        for (int i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed.at(i).index, i);
            QCOMPARE(placed.at(i).cell, cells.at(i));
            // QCOMPARE allows for rounding when it compares doubles, so sums such as 316.5 need no
            // tolerance of their own.
            QCOMPARE(placed.at(i).mainOffset, offsets.at(i));
            QCOMPARE(placed.at(i).mainLength, lengths.at(i));
        }
    }

    // The gallery lists 22 images but has tile sizes for 20: the grid ends at the first gap,
    // and no two of its tiles overlap.
    void galleryEndsAtFirstMissingTile()
    {
        QCOMPARE(galleryTiles().size(), 22);
        const QList<TilePlacement> placed = placeStaggered(kGallery, galleryTiles());
        QCOMPARE(placed.size(), 20);
        for (int a = 0; a < placed.size(); ++a) {
            const TilePlacement &p = placed.at(a);
            // The small tolerance takes up rounding in the sum of cell widths and gaps.
            QVERIFY(p.crossOffset + p.crossLength <= kGallery.crossExtent + 1e-9);
            // Starting at a + 1 looks at each pair once and never compares a tile with itself.
            for (int b = a + 1; b < placed.size(); ++b) {
                const TilePlacement &q = placed.at(b);
                // Two tiles are clear of each other when they are apart along at least one axis;
                // touching edges count as apart. Across the grid whole cells are compared, which
                // avoids rounding.
                const bool apartMain = p.mainOffset + p.mainLength <= q.mainOffset ||
                                       q.mainOffset + q.mainLength <= p.mainOffset;
                const bool apartCross = p.cell + p.cells <= q.cell || q.cell + q.cells <= p.cell;
                QVERIFY2(apartMain || apartCross,
                         qPrintable(QStringLiteral("tiles %1 and %2 overlap").arg(a).arg(b)));
            }
        }
    }

    void nullTileEndsTheGrid()
    {
        QList<std::optional<StaggeredTile>> tiles = fixedTiles({{1, 10}, {1, 10}, {1, 10}});
        // Two good tiles follow the gap, yet only the one before it is placed: the grid stops
        // there and does not skip.
        tiles.insert(1, std::nullopt);
        QCOMPARE(placeStaggered(kGallery, tiles).size(), 1);
        // A grid without cells has no width to share out, and the result is an empty list.
        QVERIFY(placeStaggered(StaggeredGeometry{0, 100, 0, 0}, fixedTiles({{1, 10}})).isEmpty());
    }

    // The model holds only tiles near the viewport, and a tile that stays in view keeps its row.
    void modelShowsAWindow()
    {
        StaggeredGridModel model;
        // Watches the model's signals from the start and turns an inconsistent one into a test
        // failure. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCrossAxisCount(4);
        model.setSpacing(12);
        model.setCrossExtent(418);
        QVariantList tiles;
        // Tiles are 304.5 or 152.25 high, so the two halves grow unevenly. On average a tile takes
        // 203 + 12 = 215, which puts about four in each half of a 900 viewport, well below the
        // limit of 20.
        for (int i = 0; i < 5000; ++i)
            tiles.append(QVariantMap{{QStringLiteral("cells"), 2},
                                     {QStringLiteral("aspect"), i % 3 == 0 ? 1.5 : 0.75}});
        model.setTiles(tiles);
        model.setViewportLength(900);
        QCOMPARE(model.tileCount(), 5000);
        QVERIFY(model.count() > 0);
        QVERIFY2(model.count() < 20, qPrintable(QString::number(model.count())));

        // The last row's tile, and whether it survives a small scroll.
        const int lastRow = model.count() - 1;
        const int lastTile = model.data(model.index(lastRow), StaggeredGridModel::TileIndexRole).toInt();
        // A persistent index follows its row when rows before it go, and turns invalid when its
        // own row is removed or the model is reset.
        const QPersistentModelIndex kept(model.index(lastRow));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setViewportStart(300);
        QVERIFY(kept.isValid());
        QCOMPARE(kept.data(StaggeredGridModel::TileIndexRole).toInt(), lastTile);
        // A reset would throw away the rows still in view as well, so the window has to move by
        // adding and removing rows.
        QCOMPARE(reset.count(), 0);

        // Far down the wall: only tiles near there, placed where they meet the viewport.
        model.setViewportStart(model.contentExtent() - 900);
        QVERIFY(model.count() > 0 && model.count() < 20);
        // Each row must reach into the last 900 of the content, if only by a part.
        for (int r = 0; r < model.count(); ++r) {
            const double y = model.data(model.index(r), StaggeredGridModel::TileYRole).toDouble();
            const double h = model.data(model.index(r), StaggeredGridModel::TileHeightRole).toDouble();
            QVERIFY(y + h > model.contentExtent() - 900 && y < model.contentExtent());
        }
        QCOMPARE(model.data(model.index(model.count() - 1), StaggeredGridModel::TileIndexRole).toInt(), 4999);
    }

    // The horizontal grid puts the scrolling axis on x.
    void horizontalRects()
    {
        StaggeredGridModel model;
        model.setOrientation(Qt::Horizontal);
        model.setCrossAxisCount(4);
        model.setSpacing(8);
        // In this orientation the cross extent is the height of the grid.
        model.setCrossExtent(330);
        model.setTiles(ServiceDetailsController().galleryTiles());
        model.setViewportLength(400);
        // The model leaves out what follows the first gap, just as placeStaggered() does.
        QCOMPARE(model.tileCount(), 20);
        // Index 3 is the one-cell tile in the last cell. Its offset of 158 becomes x, its length
        // of 110 the width, and y is three cells and three gaps down: 253.5.
        const QVariantMap third = model.tileRect(3);
        QCOMPARE(third.value("x").toDouble(), 158.0);
        QCOMPARE(third.value("y").toDouble(), 3 * (76.5 + 8));
        QCOMPARE(third.value("width").toDouble(), 110.0);
        QCOMPARE(third.value("height").toDouble(), 76.5);
        // Valid indexes end at 19; the one after them gives an empty map.
        QVERIFY(model.tileRect(20).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstStaggeredLayout)
#include "tst_staggered_layout.moc"
