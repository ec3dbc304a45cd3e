/*
 * Exercises the logic behind the service screens without a window: the range arithmetic and model
 * changes of the windowed grid, the fixed picture lists and tile sizes, the layout figures for
 * phone and desktop, the single choice across categories, and a load that outlives its page. Where
 * a test has a partner ending in _data, Qt Test runs that partner first and then calls the test
 * once for each row, which it reads back by column name. Each test builds its own objects, so
 * nothing carries over from one to the next.
 */
#include "ui/service/select_service_controller.h"
#include "ui/service/service_details_controller.h"
#include "ui/service/service_layout.h"
#include "ui/service/service_window.h"
#include "ui/service/style_list_controller.h"

#include <QAbstractItemModelTester>
#include <QCborArray>
#include <QCborMap>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace orvane;

class TstServiceControllers : public QObject {
    Q_OBJECT

private slots:
    // The rows of a grid that meet a stretch of it, as service indices [first, last).
    void serviceWindowRows_data()
    {
        // Values are streamed into a row in the order in which the columns are added here, and
        // their types must match exactly.
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Rows 100 apart, 3 to a row.
        QTest::newRow("the first row") << 0.0 << 50.0 << 10 << 0 << 3;
        // Row 1 starts at 100, so a bottom edge of 100.5 reaches just into it: two rows of three
        // give [0, 6).
        QTest::newRow("two rows, touching the second") << 0.0 << 100.5 << 10 << 0 << 6;
        QTest::newRow("from above the grid") << -500.0 << 150.0 << 10 << 0 << 6;
        // Ten services leave one tile in row 3, which starts at service 9. The end would be 12 but
        // is held to the count, 10.
        QTest::newRow("the last, short row") << 310.0 << 900.0 << 10 << 9 << 10;
        // Past the end both bounds settle on the count, which gives an empty range rather than
        // indices that do not exist.
        QTest::newRow("below the grid") << 5000.0 << 6000.0 << 10 << 10 << 10;
        // Row 1e6 / 100 = 10000 starts at service 30000. The bottom edge falls exactly on the top
        // of row 10003, which is not met, so three rows give 30009.
        QTest::newRow("far down a large grid") << 1e6 << 1e6 + 300 << 100000 << 30000 << 30009;
        QTest::newRow("no services") << 0.0 << 900.0 << 0 << 0 << 0;
        QTest::newRow("not a number") << qQNaN() << 900.0 << 10 << 0 << 0;
        // Even limits that would cover the whole grid give an empty range when they are not
        // finite, so no row number is worked out from them.
        QTest::newRow("infinite") << -qInf() << qInf() << 10 << 0 << 0;
    }
    void serviceWindowRows()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(int, count);
        // The stride of 100 and the 3 columns are fixed here, and the expected numbers in the
        // table depend on both.
        const auto [first, last] = ServiceWindow::rowsWithin(top, bottom, 100, 3, count);
        QTEST(first, "first");
        QTEST(last, "last");
    }

    // The window follows the view: tiles come and go at its ends, the ones that stay keep their
    // rows, and a jump replaces them all; every change is a proper model change.
    void serviceWindowFollowsTheView()
    {
        // Declared before the window, so it is destroyed after the window that was given its
        // address.
        CategoryListModel categories;
        QCborArray services;
        for (int i = 0; i < 1000; ++i)
            services.append(QCborMap{{QStringLiteral("img"), QStringLiteral("s%1.png").arg(i)},
                                     {QStringLiteral("title"), QStringLiteral("Service %1").arg(i)}});
        services.append(17); // not a record: blank
        CategoryRecord category;
        category.categoryData = services;
        categories.setItems({category});
        ServiceWindow window;
        // Attached while the window is still empty, so it checks every later insertion and removal
        // against the model's row count and reports a mismatch as a test failure.
        QAbstractItemModelTester tester(&window, QAbstractItemModelTester::FailureReportingMode::QtTest);
        window.setCategories(&categories);
        window.setCategory(0);
        window.setColumns(3);
        window.setStride(100);
        window.setViewHeight(300);
        QCOMPARE(window.serviceCount(), 1001);
        // The view and a view's height either side: rows 0 to 5.
        QCOMPARE(window.first(), 0);
        // The view covers 0 to 300, and one more height on each side makes it -300 to 600. Row 6
        // begins at 600 and stays out, so six rows of three end at 18.
        QCOMPARE(window.last(), 18);
        // Model rows count from the start of the window, not of the category: row 0 is the service
        // at first().
        const auto service = [&](int row) {
            return window.data(window.index(row), ServiceWindow::ServiceIndexRole).toInt();
        };
        QCOMPARE(service(0), 0);
        QCOMPARE(window.data(window.index(4), ServiceWindow::TitleRole).toString(), QString("Service 4"));

        // The spies are made after the first fill, so their counts cover only the moves below.
        QSignalSpy inserted(&window, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&window, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&window, &QAbstractItemModel::modelReset);
        // The stretch is now -50 to 850, which meets rows 0 to 8. The nine new tiles must arrive
        // as one insertion, not one signal for each tile or row.
        window.setViewTop(250); // rows 0 to 8
        QCOMPARE(window.first(), 0);
        QCOMPARE(window.last(), 27);
        QCOMPARE(inserted.count(), 1);
        // The stretch 250 to 1150 meets rows 2 to 11, hence services 6 to 35.
        window.setViewTop(550); // rows 2 to 11: two rows go at the top, three come at the bottom
        QCOMPARE(window.first(), 6);
        QCOMPARE(window.last(), 36);
        QCOMPARE(service(0), 6);
        QCOMPARE(removed.count(), 1);
        // The stretch 19700 to 20600 shares no row with the previous window, so no tile can be
        // kept: 197 × 3 = 591 and 206 × 3 = 618.
        window.setViewTop(20000); // a jump: rows 197 to 205
        QCOMPARE(window.first(), 591);
        QCOMPARE(window.last(), 618);
        QCOMPARE(service(0), 591);
        // The 1001 services fill 334 rows, and row 333 holds only services 999 and 1000. The end
        // is therefore held to 1001.
        window.setViewTop(33300); // the end: the last tile is the record that is not an object
        QCOMPARE(window.last(), 1001);
        // The end is exclusive, so the last tile sits at last - first - 1. A blank record still
        // answers with a valid, empty string and not with an invalid QVariant.
        QCOMPARE(window.data(window.index(window.last() - window.first() - 1), ServiceWindow::TitleRole),
                 QVariant(QString()));
        // Checked before the lists are replaced, so it covers the moves alone: even the jump has
        // to be made of removals and insertions.
        QCOMPARE(reset.count(), 0);

        // New lists: every tile goes, and the window is made again.
        categories.setItems({});
        // Category 0 is still the one set, but the list no longer has such an entry, and the
        // window must then count as empty.
        QCOMPARE(window.serviceCount(), 0);
        QCOMPARE(window.rowCount(), 0);
    }

    void galleryTileSizes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasTile");
        QTest::addColumn<int>("cells");
        QTest::addColumn<double>("length");
        QTest::newRow("0") << 0 << true << 2 << 150.0;
        QTest::newRow("2") << 2 << true << 3 << 110.0;
        QTest::newRow("3") << 3 << true << 1 << 110.0;
        QTest::newRow("12") << 12 << true << 1 << 150.0;
        QTest::newRow("13") << 13 << true << 3 << 150.0;
        QTest::newRow("17") << 17 << true << 1 << 110.0;
        QTest::newRow("19") << 19 << true << 3 << 150.0;
        // The gallery has 22 pictures but only indices 0 to 19 have a tile, so the last two
        // pictures get none.
        QTest::newRow("20, none") << 20 << false << 0 << 0.0;
        QTest::newRow("21, none") << 21 << false << 0 << 0.0;
        QTest::newRow("-1, none") << -1 << false << 0 << 0.0;
    }
    void galleryTileSizes()
    {
        QFETCH(int, index);
        QFETCH(bool, hasTile);
        QFETCH(int, cells);
        QFETCH(double, length);
        // An index without a tile comes back as an invalid QVariant, so the map is read only when
        // a tile is expected.
        const QVariant tile = ServiceDetailsController::_getStaggeredTile(index);
        QCOMPARE(tile.isValid(), hasTile);
        if (hasTile) {
            QCOMPARE(tile.toMap().value("cells").toInt(), cells);
            QCOMPARE(tile.toMap().value("length").toDouble(), length);
        }
    }

    void fixedLists()
    {
        const QStringList gallery = ServiceDetailsController::galleryImages();
        QCOMPARE(gallery.size(), 22);
        QCOMPARE(gallery.first(), QStringLiteral("assets/images/extra/gallery/style1.jpg"));
        QCOMPARE(gallery.at(5), QStringLiteral("assets/images/extra/gallery/style6.jpg"));
        // The names start over after six: index 6 is style1 again, 19 leaves 1 and gives style2,
        // and 21 leaves 3 and gives style4.
        QCOMPARE(gallery.at(6), QStringLiteral("assets/images/extra/gallery/style1.jpg"));
        QCOMPARE(gallery.at(19), QStringLiteral("assets/images/extra/gallery/style2.jpg"));
        QCOMPARE(gallery.last(), QStringLiteral("assets/images/extra/gallery/style4.jpg"));

        const QStringList wall = StyleListController::images();
        QCOMPARE(wall.size(), 23);
        QStringList names;
        // Cuts each path down to its style number, so the order of all 23 pictures can be compared
        // as one string of digits.
        for (const QString &p : wall)
            names.append(p.section('/', -1).remove(QStringLiteral("style")).remove(QStringLiteral(".jpg")));
        QCOMPARE(names.join(QString()), QStringLiteral("12345672513412345675134"));
        QCOMPARE(wall.count(QStringLiteral("assets/images/extra/gallery/style7.jpg")), 2);
        // Every picture the screens name is packaged.
        for (const QString &p : gallery + wall)
            QVERIFY2(QFile::exists(QStringLiteral(":/") + p), qPrintable(p));
    }

    // The wall's tiles follow the pictures' own proportions, and they are not all alike.
    void wallAspects()
    {
        // Holds the ratios in whole hundredths, so pictures that differ by mere rounding count as
        // one shape.
        QSet<int> distinct;
        for (const QString &p : StyleListController::images()) {
            const double aspect = StyleListController::pictureAspect(p);
            QVERIFY2(aspect > 0.5 && aspect < 2.5, qPrintable(p));
            distinct.insert(qRound(aspect * 100));
        }
        QVERIFY(distinct.size() >= 4);
        // A picture that cannot be found counts as square, which gives the layout a usable ratio.
        QCOMPARE(StyleListController::pictureAspect(QStringLiteral("assets/none.jpg")), 1.0);
        const QVariantList tiles =
            StyleListController::tilesFor({QStringLiteral("assets/images/extra/gallery/style1.jpg")}, 2);
        QCOMPARE(tiles.size(), 1);
        // The cell count passed to tilesFor has to come back in the tile.
        QCOMPARE(tiles.first().toMap().value("cells").toInt(), 2);
    }

    void platformValues_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("serviceColumns");
        QTest::addColumn<double>("serviceRatio");
        QTest::addColumn<int>("choiceColumns");
        QTest::addColumn<double>("choiceRatio");
        QTest::addColumn<int>("styleCells");
        QTest::addColumn<double>("carousel");
        QTest::addColumn<double>("thumbnail");
        // The widths in the row names are the ones the test itself uses. The phone ratios are
        // plain constants, while the desktop ones grow with the width: 1300 / 800 = 1.625.
        QTest::newRow("phone 450") << false << 3 << 0.75 << 3 << 0.7 << 2 << 180.0 << 200.0;
        QTest::newRow("desktop 1300")
            << true << 4 << 1300.0 / 800 << 4 << 1300.0 / 700 << 1 << 250.0 << 280.0;
    }
    void platformValues()
    {
        QFETCH(bool, desktop);
        const double w = desktop ? 1300 : 450;
        QTEST(ServiceLayout::serviceColumns(desktop), "serviceColumns");
        QTEST(ServiceLayout::serviceTileRatio(desktop, w), "serviceRatio");
        QTEST(ServiceLayout::choiceColumns(desktop), "choiceColumns");
        QTEST(ServiceLayout::choiceTileRatio(desktop, w), "choiceRatio");
        QTEST(ServiceLayout::styleTileCells(desktop), "styleCells");
        QTEST(ServiceLayout::highlightCarouselHeight(desktop), "carousel");
        QTEST(ServiceLayout::highlightThumbnailHeight(desktop), "thumbnail");
    }

    void playerBox_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("boxWidth");
        QTest::newRow("phone: as wide as the page") << 450.0 << 788.0 << 450.0;
        // A height of 450 allows a box 800 wide, a 16:9 shape, and that is less than the 1600 on
        // offer. In the phone row the height would allow about 1400, so the width of 450 decides.
        QTest::newRow("wide window: limited by the height") << 1600.0 << 450.0 << 800.0;
        QTest::newRow("no room") << 0.0 << 100.0 << 0.0;
    }
    void playerBox()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QTEST(ServiceLayout::playerWidth(width, height), "boxWidth");
    }

    // One choice across all categories; a repeated tap keeps it and spins again.
    void choosing()
    {
        SelectServiceController c;
        QCOMPARE(c.selectedCategory(), -1);
        QCOMPARE(c.selectedService(), -1);
        QVERIFY(!c.hasChoice());
        // The two signals differ on a repeated tap: selectionChanged reports a new position only,
        // chosen reports each accepted tap.
        QSignalSpy changed(&c, &SelectServiceController::selectionChanged);
        QSignalSpy spun(&c, &SelectServiceController::chosen);

        c.choose(0, 2);
        QVERIFY(c.hasChoice());
        QVERIFY(c.isChosen(0, 2));
        c.choose(1, 2); // same position in another category
        QVERIFY(c.isChosen(1, 2));
        QVERIFY(!c.isChosen(0, 2));
        c.choose(1, 2);
        QVERIFY(c.isChosen(1, 2));
        // Three taps were made and the third repeated the second, hence two changes but three
        // spins.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(spun.count(), 3);
        c.choose(-1, 0); // not a tile: ignored
        QVERIFY(c.isChosen(1, 2));
    }

    // A load still under way when the page goes never touches the released state.
    void loadAfterRemoval()
    {
        // Made on the heap so that it can be deleted while its load is still under way.
        auto *details = new ServiceDetailsController;
        QSignalSpy finished(details, &HomeDataController::loadFinished);
        details->dummyDataLoad();
        delete details;
        // Keeps the event loop running after the deletion, so that late results have time to
        // arrive while their owner is already gone.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);

        ServiceDetailsController kept;
        QSignalSpy done(&kept, &HomeDataController::loadFinished);
        kept.dummyDataLoad();
        // wait() returns at the first signal that arrives after it is called, so the load must
        // finish through the event loop and not inside dummyDataLoad().
        QVERIFY(done.wait(20000));
        QVERIFY(kept.specialists()->rowCount() > 0);
    }
};

// Supplies a main with a QCoreApplication, enough for the event loop the waits need. The moc
// include below is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TstServiceControllers)
#include "tst_service_controllers.moc"
