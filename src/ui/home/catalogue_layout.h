#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Sizes of the browsing screens that differ on the Windows desktop, from the layout
// width w and height h (ContextX). QML passes Platform.isDesktop in.
class CatalogueLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CatalogueLayout(QObject *parent = nullptr) : QObject(parent) {}

    // Dashboard
    Q_INVOKABLE static double bannerHeight(bool desktop, double h) { return (desktop ? 0.3 : 0.22) * h; }
    Q_INVOKABLE static int categoryColumns(bool desktop) { return desktop ? 4 : 3; }
    Q_INVOKABLE static double categoryTileRatio(bool desktop, double w) { return desktop ? w / 800.0 : 0.75; }
    Q_INVOKABLE static double cardWidth(bool desktop, double w) { return (desktop ? 0.2 : 0.35) * w; }
    // The card picture: 220 wide inside its 5-wide frame, narrowed to fit a narrower card.
    Q_INVOKABLE static double cardPictureWidth(double cardWidth);

    // Specialist list and details
    Q_INVOKABLE static double specialistPictureWidth(bool desktop) { return desktop ? 150 : 120; }
    Q_INVOKABLE static double detailsPictureHeight(bool desktop, double h)
    {
        return (desktop ? 0.4 : 0.28) * h;
    }

    // New arrivals
    Q_INVOKABLE static int arrivalColumns(bool desktop) { return desktop ? 4 : 2; }
    Q_INVOKABLE static double arrivalTileRatio(bool desktop, double w) { return desktop ? w / 1310.0 : 0.85; }
    Q_INVOKABLE static double arrivalCarouselHeight(bool desktop, double h)
    {
        return (desktop ? 0.4 : 0.22) * h;
    }

    // Height of a grid cell: the grid's width shared by columns and gaps, over the ratio.
    Q_INVOKABLE static double gridCellWidth(double gridWidth, int columns, double spacing);
    Q_INVOKABLE static double gridCellHeight(double gridWidth, int columns, double spacing, double ratio);
};

} // namespace orvane
