/*
 * Checks the sizes, column counts and tile ratios of the catalogue screens from two sides. The
 * CatalogueLayout functions are called directly and compared with fixed numbers. A small QML
 * object then binds to CatalogueMetrics, and changing the size and platform singletons of its
 * engine must move the bound values accordingly. The test class has no fields, so no test depends
 * on another.
 */
#include "ui/home/catalogue_layout.h"
#include "utils/context_x.h"
#include "utils/platform.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Nothing in the C++ below names the plugin classes, so without these macros statically linked
// modules would be missing when the QML is loaded.
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(OrvaneSharedPlugin)

using namespace orvane;

class TstCatalogueLayout : public QObject {
    Q_OBJECT

private slots:
    void platformValues_data()
    {
        // Rows stream their values in this column order and the types must match exactly, which is
        // why whole numbers are written as 450.0 and not 450.
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("banner");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("card");
        QTest::addColumn<double>("cardPicture");
        QTest::addColumn<int>("arrivalColumns");
        QTest::addColumn<double>("arrivalRatio");
        // A 400-wide window lays out at 450: cards of 157.5, pictures narrowed to fit.
        QTest::newRow("phone 450x900")
            << false << 450.0 << 900.0 << 198.0 << 3 << 0.75 << 157.5 << 147.5 << 2 << 0.85;
        // The flag, not the width, picks the column counts: 800 wide gives 3 and 2 here but 4 and
        // 4 in the last row. The card is 0.35 × 800 = 280, and its picture stops at 220 instead of
        // 270.
        QTest::newRow("phone 800x900")
            << false << 800.0 << 900.0 << 198.0 << 3 << 0.75 << 280.0 << 220.0 << 2 << 0.85;
        QTest::newRow("desktop 1300x900")
            << true << 1300.0 << 900.0 << 270.0 << 4 << 1.625 << 260.0 << 220.0 << 4 << 1300.0 / 1310.0;
        QTest::newRow("desktop 800x600")
            << true << 800.0 << 600.0 << 180.0 << 4 << 1.0 << 160.0 << 150.0 << 4 << 800.0 / 1310.0;
    }

    void platformValues()
    {
        QFETCH(bool, desktop);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, banner);
        QFETCH(int, columns);
        QFETCH(double, ratio);
        QFETCH(double, card);
        QFETCH(double, cardPicture);
        QFETCH(int, arrivalColumns);
        QFETCH(double, arrivalRatio);
        QCOMPARE(CatalogueLayout::bannerHeight(desktop, h), banner);
        QCOMPARE(CatalogueLayout::categoryColumns(desktop), columns);
        QCOMPARE(CatalogueLayout::categoryTileRatio(desktop, w), ratio);
        QCOMPARE(CatalogueLayout::cardWidth(desktop, w), card);
        QCOMPARE(CatalogueLayout::cardPictureWidth(card), cardPicture);
        QCOMPARE(CatalogueLayout::arrivalColumns(desktop), arrivalColumns);
        QCOMPARE(CatalogueLayout::arrivalTileRatio(desktop, w), arrivalRatio);
    }

    // The screens read these through CatalogueMetrics, which follows the engine's own layout
    // size and platform.
    void metricsFollowLayoutAndPlatform()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Orvane\nQtObject {\n"
                          "  property real banner: CatalogueMetrics.bannerHeight\n"
                          "  property int columns: CatalogueMetrics.categoryColumns\n"
                          "  property real ratio: CatalogueMetrics.arrivalTileRatio\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *context = engine.singletonInstance<ContextX *>(qmlTypeId("Orvane.Shared", 1, 0, "ContextX"));
        auto *platform = engine.singletonInstance<Platform *>(qmlTypeId("Orvane.Shared", 1, 0, "Platform"));
        QVERIFY(context && platform);
        // Pinned so the result does not depend on the machine running the test: 0 gives the phone
        // numbers and 1, further down, the desktop ones.
        platform->overrideForTesting(0);
        context->setSize(450, 900);
        QCOMPARE(object->property("banner").toDouble(), 198.0);
        QCOMPARE(object->property("columns").toInt(), 3);
        QCOMPARE(object->property("ratio").toDouble(), 0.85);

        // One input changes at a time. The new size alone takes the phone banner to 0.22 × 600 =
        // 132; then the platform alone takes it to 0.3 × 600 = 180, with an arrival ratio of 1310
        // / 1310 = 1.
        context->setSize(1310, 600);
        QCOMPARE(object->property("banner").toDouble(), 132.0);
        platform->overrideForTesting(1);
        QCOMPARE(object->property("banner").toDouble(), 180.0);
        QCOMPARE(object->property("columns").toInt(), 4);
        QCOMPARE(object->property("ratio").toDouble(), 1.0);
    }

    void specialistAndDetailsValues()
    {
        QCOMPARE(CatalogueLayout::specialistPictureWidth(false), 120.0);
        QCOMPARE(CatalogueLayout::specialistPictureWidth(true), 150.0);
        QCOMPARE(CatalogueLayout::detailsPictureHeight(false, 900), 252.0);
        QCOMPARE(CatalogueLayout::detailsPictureHeight(true, 900), 360.0);
        QCOMPARE(CatalogueLayout::arrivalCarouselHeight(false, 900), 198.0);
        QCOMPARE(CatalogueLayout::arrivalCarouselHeight(true, 900), 360.0);
    }

    void gridCells()
    {
        // 450 wide less 2 × 16 padding, 3 columns 8 apart, ratio 0.75.
        QCOMPARE(CatalogueLayout::gridCellWidth(418, 3, 8), 134.0);
        QCOMPARE(CatalogueLayout::gridCellHeight(418, 3, 8, 0.75), 134.0 / 0.75);
        // Three gaps of 8 take 24, more than the 10 there is, so the width is held at 0 instead of
        // going to -3.5. A ratio of 0 likewise gives height 0, not a division by zero.
        QCOMPARE(CatalogueLayout::gridCellWidth(10, 4, 8), 0.0);
        QCOMPARE(CatalogueLayout::gridCellHeight(418, 3, 8, 0), 0.0);
    }
};

QTEST_MAIN(TstCatalogueLayout)
#include "tst_catalogue_layout.moc"
