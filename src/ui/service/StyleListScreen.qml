pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The style wall: every style picture at its own proportions, each in the shortest column.
ScaffoldPage {
    id: root
    objectName: "StyleListScreen"

    readonly property StyleListController styles: StyleListController {}

    title: qsTr("New Styles")
    bodySideMargin: Style.pageMargin

    body: StaggeredGrid {
        id: wall
        objectName: "styleWall"
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        crossAxisCount: 4
        spacing: Style.spacingMedium
        tiles: root.styles.tilesFor(root.styles.images, ServiceLayout.styleTileCells(Platform.isDesktop))

        delegate: TapButton {
            id: tile
            objectName: "styleTile"
            required property int tileIndex
            required property real tileX
            required property real tileY
            required property real tileWidth
            required property real tileHeight

            x: tile.tileX
            y: tile.tileY
            width: tile.tileWidth
            height: tile.tileHeight
            focusRingRadius: Style.radiusLarge
            text: qsTr("Style %1").arg(tile.tileIndex + 1)
            onClicked: root.pushPage("StyleGalleryScreen", { images: root.styles.images, startIndex: tile.tileIndex },
                                     RouteKind.SlideTop)

            FramedPicture {
                pictureWidth: tile.width - 10
                pictureHeight: tile.height - 10
                source: "qrc:/" + root.styles.images[tile.tileIndex]
                description: "" // the tile's button names it
            }
        }
    }
}
