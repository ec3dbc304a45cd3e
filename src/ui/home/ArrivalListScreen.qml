pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Every new arrival of the home data document in a grid, with price and struck-out discount.
AppPage {
    id: root
    objectName: "ArrivalListScreen"

    // The document to read; tests point this at fixtures.
    property string documentPath
    readonly property ArrivalListController listState: ArrivalListController {}
    readonly property bool desktop: Platform.isDesktop

    Component.onCompleted: {
        if (root.documentPath.length > 0)
            root.listState.documentPath = root.documentPath;
        root.listState.dummyDataLoad();
    }

    StandardAppBar {
        id: appBar
        width: parent.width
        title: "New Arrivals"
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StandardBackdrop {}

        GridView {
            id: grid
            objectName: "arrivalGrid"
            readonly property int columns: CatalogueLayout.arrivalColumns(root.desktop)
            readonly property real tileWidth: CatalogueLayout.gridCellWidth(parent.width - 32, grid.columns, 16)
            readonly property real tileHeight: CatalogueLayout.gridCellHeight(
                parent.width - 32, grid.columns, 16, CatalogueLayout.arrivalTileRatio(root.desktop, ContextX.width))

            x: 16
            width: parent.width - 16
            height: parent.height
            topMargin: 16
            bottomMargin: 16
            cellWidth: grid.tileWidth + 16
            cellHeight: grid.tileHeight + 8
            boundsBehavior: Flickable.StopAtBounds
            model: root.listState.arrivals

            delegate: Item {
                id: tile
                objectName: "arrivalTile"
                required property string img
                required property string title
                required property string price
                required property string discount

                width: grid.tileWidth
                height: grid.tileHeight
                Accessible.role: Accessible.Button
                Accessible.name: tile.title

                Column {
                    width: tile.width

                    FramedPicture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        pictureWidth: tile.width - 10
                        pictureHeight: 150
                        source: tile.img.length > 0 ? "qrc:/" + tile.img : ""
                    }
                    Item { width: 1; height: 8 }
                    StyledText {
                        objectName: "arrivalTitle"
                        width: tile.width
                        textStyle: Style.mediumLargeTextStyle
                        text: tile.title
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Item { width: 1; height: 4 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8

                        StyledText {
                            objectName: "arrivalPrice"
                            width: Math.min(implicitWidth, tile.width - discountText.width - 8)
                            textStyle: Style.mediumTextStyle
                            textColor: Style.colorPrimary
                            text: "$ " + tile.price
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        StyledText {
                            id: discountText
                            objectName: "arrivalDiscount"
                            width: Math.min(implicitWidth, tile.width / 2)
                            textStyle: Style.mediumTextStyle
                            textColor: Style.colorAccent
                            text: "$ " + tile.discount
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

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.pushPage("ArrivalDetailsScreen", {}, RouteKind.SlideRight)
                }
            }
        }
    }
}
