pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The services of one category as a grid of round pictures; a tap opens that service.
ScaffoldPage {
    id: root
    objectName: "ServiceListScreen"

    // The category's services as the home document gives them ({img, title} records).
    required property list<var> categoryData

    readonly property int columns: ServiceLayout.serviceColumns(Platform.isDesktop)
    readonly property real ratio: ServiceLayout.serviceTileRatio(Platform.isDesktop, ContextX.width)

    bodySideMargin: Style.pageMargin

    body: GridView {
        id: grid
        objectName: "serviceGrid"
        readonly property real tileWidth: CatalogueLayout.gridCellWidth(grid.width, root.columns, Style.spacingSmall)
        readonly property real tileHeight: grid.tileWidth / root.ratio

        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        // Each cell carries the 8 of spacing after its tile.
        cellWidth: grid.tileWidth + Style.spacingSmall
        cellHeight: grid.tileHeight + Style.spacingSmall
        model: root.categoryData

        delegate: Item {
            id: cell
            objectName: "serviceTile"
            required property var modelData
            readonly property string img: cell.modelData.img ?? ""
            readonly property string serviceTitle: cell.modelData.title ?? ""

            width: grid.tileWidth
            height: grid.tileHeight

            CategoryTile {
                anchors.fill: parent
                img: cell.img
                title: cell.serviceTitle
            }
            TapSplash {
                anchors.fill: parent
                text: cell.serviceTitle
                onClicked: root.pushPage("ServiceDetailsScreen", { title: cell.serviceTitle }, RouteKind.SlideRight)
            }
        }
    }
}
