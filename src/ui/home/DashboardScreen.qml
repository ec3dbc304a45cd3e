pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Tab 0 of the home shell: banner carousel, category grid, specialists row, arrivals row,
// each filled from the home data document once it has been read.
AppPage {
    id: root
    pageTitle: qsTr("Home")
    objectName: "DashboardScreen"

    readonly property DashboardController dashboardState: DashboardController {}

    Component.onCompleted: {
        root.dashboardState.dummyDataLoad();
    }

    StandardBackdrop {}

    Flickable {
        id: page
        objectName: "dashboardPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: column
            width: page.width
            topPadding: Style.spacingLarge

            Carousel {
                id: banners
                objectName: "bannerCarousel"
                width: column.width
                height: CatalogueMetrics.bannerHeight
                count: root.dashboardState.banners.length
                viewportFraction: 0.8
                enlargeCenter: true
                autoPlay: true
                autoPlayInterval: 3000
                autoPlayAnimationDuration: 800
                Accessible.name: qsTr("Banners")
                onSlideTapped: root.pushPage("SpecialistListScreen", { title: qsTr("Makeup") },
                                             RouteKind.SlideRight)

                delegate: FadeInImage {
                    id: banner
                    required property int slideIndex
                    source: banner.slideIndex < root.dashboardState.banners.length
                            ? "qrc:/" + root.dashboardState.banners[banner.slideIndex] : ""
                    placeholder: "qrc:/assets/placeholder.png"
                    radius: Style.radiusMedium
                    description: qsTr("Banner %1").arg(banner.slideIndex + 1)
                    Accessible.role: Accessible.Button
                }
            }

            // Category grid: as tall as its rows, no scrolling of its own. Its view covers
            // only the part of the grid that the page shows, so that tiles are created near
            // the screen and not all at once, however many categories the document has.
            Item {
                id: gridArea
                width: column.width
                height: gridArea.gridTop + gridArea.fullHeight + Style.spacingLarge

                // 16 under the banners, then the grid's own padding of 16.
                readonly property real gridTop: 2 * Style.spacingLarge

                readonly property int columns: CatalogueMetrics.categoryColumns
                readonly property real rowWidth: column.width - 2 * Style.pageMargin
                readonly property real tileWidth: CatalogueLayout.gridCellWidth(gridArea.rowWidth, gridArea.columns, Style.spacingSmall)
                readonly property real tileHeight: CatalogueLayout.gridCellHeight(
                    gridArea.rowWidth, gridArea.columns, Style.spacingSmall, CatalogueMetrics.categoryTileRatio)
                readonly property real fullHeight: Math.ceil(root.dashboardState.categories.count / gridArea.columns)
                                                   * gridArea.tileHeight
                // How far the page has scrolled into the grid, kept within it.
                readonly property real offset: Math.max(0, Math.min(page.contentY - gridArea.y - gridArea.gridTop,
                                                                     gridArea.fullHeight - grid.height))

                GridView {
                    id: grid
                    objectName: "categoryGrid"
                    readonly property int columns: gridArea.columns
                    x: Style.pageMargin
                    y: gridArea.gridTop + gridArea.offset
                    // One spacing more than the tiles need, so that the columns always fit.
                    width: gridArea.columns * grid.cellWidth + 1
                    height: Math.min(gridArea.fullHeight, page.height)
                    cellWidth: gridArea.tileWidth + Style.spacingSmall
                    cellHeight: gridArea.tileHeight
                    interactive: false
                    contentY: gridArea.offset
                    model: root.dashboardState.categories
                    // The view may move itself (a model reset puts it at the start).
                    onContentYChanged: if (grid.contentY !== gridArea.offset) grid.contentY = gridArea.offset
                    Connections {
                        target: gridArea
                        function onOffsetChanged() { grid.contentY = gridArea.offset; }
                    }

                    delegate: Item {
                        id: tile
                        objectName: "categoryTile"
                        required property int index
                        required property string img
                        required property string title

                        width: gridArea.tileWidth
                        height: gridArea.tileHeight

                        // Cards are built a piece at a time between frames, so that
                        // storing the lists never holds the UI thread for long.
                        Loader {
                            objectName: "cardLoader"
                            anchors.fill: parent
                            asynchronous: true
                            Component.onCompleted: setSource("CategoryTile.qml", { img: tile.img, title: tile.title })
                        }

                        TapSplash {
                            anchors.fill: parent
                            text: tile.title
                            onClicked: root.pushPage("ServiceListScreen", {
                                title: tile.title, categoryData: root.dashboardState.categories.categoryData(tile.index)
                            }, RouteKind.SlideRight)
                        }
                    }
                }
            }

            SectionHeader {
                objectName: "specialistHeader"
                width: column.width
                title: qsTr("Hair Specialist")
                onViewAllClicked: root.pushPage("SpecialistListScreen", { title: qsTr("Hair Specialist") },
                                                RouteKind.SlideRight)
            }

            ListView {
                id: specialistRow
                objectName: "specialistRow"
                width: column.width
                height: 280
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                cacheBuffer: 0
                rightMargin: Style.spacingLarge
                model: root.dashboardState.specialists

                delegate: Item {
                    id: specialistCard
                    objectName: "specialistCard"
                    required property string img
                    required property string name
                    required property real rating
                    required property string fees

                    width: Style.spacingLarge + CatalogueMetrics.cardWidth
                    height: specialistRow.height

                    Loader {
                        objectName: "cardLoader"
                        x: Style.spacingLarge
                        y: Style.spacingSmall
                        width: CatalogueMetrics.cardWidth
                        asynchronous: true
                        Component.onCompleted: setSource("SpecialistCard.qml", {
                            img: specialistCard.img, name: specialistCard.name,
                            rating: specialistCard.rating, fees: specialistCard.fees
                        })
                    }

                    TapButton {
                        x: Style.spacingLarge
                        width: CatalogueMetrics.cardWidth
                        height: parent.height
                        text: specialistCard.name
                        onClicked: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)
                    }
                }
            }

            SectionHeader {
                objectName: "arrivalHeader"
                width: column.width
                topPadding: Style.spacingLarge
                title: qsTr("New Arrivals")
                onViewAllClicked: root.pushPage("ArrivalListScreen", {}, RouteKind.SlideRight)
            }

            ListView {
                id: arrivalRow
                objectName: "arrivalRow"
                width: column.width
                height: 270
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                cacheBuffer: 0
                rightMargin: Style.spacingLarge
                model: root.dashboardState.arrivalRow

                delegate: Item {
                    id: arrivalCard
                    objectName: "arrivalCard"
                    required property string img
                    required property string title
                    required property string price

                    width: Style.spacingLarge + CatalogueMetrics.cardWidth
                    height: arrivalRow.height

                    Loader {
                        objectName: "cardLoader"
                        x: Style.spacingLarge
                        y: Style.spacingSmall
                        width: CatalogueMetrics.cardWidth
                        asynchronous: true
                        Component.onCompleted: setSource("ArrivalCard.qml", {
                            img: arrivalCard.img, title: arrivalCard.title, price: arrivalCard.price
                        })
                    }

                    TapButton {
                        x: Style.spacingLarge
                        width: CatalogueMetrics.cardWidth
                        height: parent.height
                        text: arrivalCard.title
                        onClicked: root.pushPage("ArrivalDetailsScreen", {}, RouteKind.SlideRight)
                    }
                }
            }
        }
    }
}
