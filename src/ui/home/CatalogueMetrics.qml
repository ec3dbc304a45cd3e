pragma Singleton
import QtQuick
import Orvane

// The catalogue's sizes that depend on the platform and the layout size, bound once here
// so that every screen reads the same values (the rules live in CatalogueLayout).
QtObject {
    id: root

    readonly property bool desktop: Platform.isDesktop
    readonly property real layoutWidth: ContextX.width
    readonly property real layoutHeight: ContextX.height

    readonly property real bannerHeight: CatalogueLayout.bannerHeight(root.desktop, root.layoutHeight)
    readonly property int categoryColumns: CatalogueLayout.categoryColumns(root.desktop)
    readonly property real categoryTileRatio: CatalogueLayout.categoryTileRatio(root.desktop, root.layoutWidth)
    readonly property real cardWidth: CatalogueLayout.cardWidth(root.desktop, root.layoutWidth)
    readonly property real specialistPictureWidth: CatalogueLayout.specialistPictureWidth(root.desktop)
    readonly property real detailsPictureHeight: CatalogueLayout.detailsPictureHeight(root.desktop, root.layoutHeight)
    readonly property int arrivalColumns: CatalogueLayout.arrivalColumns(root.desktop)
    readonly property real arrivalTileRatio: CatalogueLayout.arrivalTileRatio(root.desktop, root.layoutWidth)
    readonly property real arrivalCarouselHeight: CatalogueLayout.arrivalCarouselHeight(root.desktop, root.layoutHeight)
}
