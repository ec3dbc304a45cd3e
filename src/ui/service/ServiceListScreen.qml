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

    // The grid is one spacing wider than the body, so that every cell carries the 8 after its
    // tile and the columns still fit.
    body: Item {
        id: area

        GridView {
            id: grid
            objectName: "serviceGrid"
            readonly property real tileWidth: grid.cellWidth - Style.spacingSmall
            readonly property real tileHeight: grid.tileWidth / root.ratio

            width: area.width + Style.spacingSmall
            height: area.height
            topMargin: Style.pageMargin
            bottomMargin: Style.pageMargin
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: grid.width / root.columns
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
}
