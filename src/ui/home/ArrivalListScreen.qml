pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Every new arrival of the home data document in a grid, with price and struck-out discount.
ScaffoldPage {
    id: root
    objectName: "ArrivalListScreen"

    readonly property ArrivalListController listState: ArrivalListController {}

    title: qsTr("New Arrivals")

    Component.onCompleted: {
        root.listState.dummyDataLoad();
    }

    body: GridView {
        id: grid
        objectName: "arrivalGrid"
        readonly property int columns: CatalogueMetrics.arrivalColumns
        readonly property real rowWidth: grid.width - 2 * Style.pageMargin
        readonly property real tileWidth: CatalogueLayout.gridCellWidth(grid.rowWidth, grid.columns, Style.spacingLarge)
        readonly property real tileHeight: CatalogueLayout.gridCellHeight(
            grid.rowWidth, grid.columns, Style.spacingLarge, CatalogueMetrics.arrivalTileRatio)

        leftMargin: Style.pageMargin
        topMargin: Style.spacingLarge
        bottomMargin: Style.spacingLarge
        cellWidth: grid.tileWidth + Style.spacingLarge
        cellHeight: grid.tileHeight + Style.spacingSmall
        model: root.listState.arrivals

        delegate: TapButton {
            id: tile
            objectName: "arrivalTile"
            required property string img
            required property string title
            required property string price
            required property string discount

            width: grid.tileWidth
            height: grid.tileHeight
            text: tile.title
            onClicked: root.pushPage("ArrivalDetailsScreen", {}, RouteKind.SlideRight)

            Column {
                width: tile.width
                spacing: Style.spacingTiny

                FramedPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    pictureWidth: tile.width - 10
                    pictureHeight: 150
                    source: tile.img.length > 0 ? "qrc:/" + tile.img : ""
                    description: "" // the tile's button names it
                }
                StyledText {
                    objectName: "arrivalTitle"
                    width: tile.width
                    topPadding: Style.spacingTiny
                    textStyle: Style.mediumLargeTextStyle
                    text: tile.title
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Style.spacingSmall

                    StyledText {
                        objectName: "arrivalPrice"
                        width: Math.min(implicitWidth, tile.width - (discountText.visible ? discountText.width + Style.spacingSmall : 0))
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorPrimary
                        text: qsTr("$ %1").arg(tile.price)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    // A discount left out of the record (a fault in the document: not a
                    // scalar, negative, too large) is not shown, rather than a struck-out "$ ".
                    StyledText {
                        id: discountText
                        objectName: "arrivalDiscount"
                        visible: tile.discount.length > 0
                        width: Math.min(implicitWidth, tile.width / 2)
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorAccent
                        text: qsTr("$ %1").arg(tile.discount)
                        maximumLineCount: 1
                        elide: Text.ElideRight

                        FontMetrics {
                            id: discountMetrics
                            font: discountText.font
                        }
                        // The strike line, 3 thick, across the text.
                        Rectangle {
                            objectName: "strikeLine"
                            width: Math.min(discountText.contentWidth, discountText.width)
                            height: 3
                            y: discountMetrics.ascent - discountMetrics.strikeOutPosition - height / 2
                            color: Style.colorAccent
                        }
                    }
                }
            }
        }
    }
}
