#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Sizes of the service, style and highlight screens that differ on the desktop; QML passes
// Platform.isDesktop and the layout width in.
class ServiceLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ServiceLayout(QObject *parent = nullptr) : QObject(parent) {}

    // Service list: the same grid as the dashboard's categories.
    Q_INVOKABLE static int serviceColumns(bool desktop) { return desktop ? 4 : 3; }
    Q_INVOKABLE static double serviceTileRatio(bool desktop, double w) { return desktop ? w / 800.0 : 0.75; }
    // Service choice.
    Q_INVOKABLE static int choiceColumns(bool desktop) { return desktop ? 4 : 3; }
    Q_INVOKABLE static double choiceTileRatio(bool desktop, double w) { return desktop ? w / 700.0 : 0.7; }
    // Style wall: cells of 4 each tile spans (two columns on phones, four on the desktop).
    Q_INVOKABLE static int styleTileCells(bool desktop) { return desktop ? 1 : 2; }
    // Highlights.
    Q_INVOKABLE static double highlightCarouselHeight(bool desktop) { return desktop ? 250 : 180; }
    Q_INVOKABLE static double highlightThumbnailHeight(bool desktop) { return desktop ? 280 : 200; }
    // The player box's width: 16 : 9, as wide as the page allows within its height.
    Q_INVOKABLE static double playerWidth(double width, double availableHeight);
};

} // namespace orvane
