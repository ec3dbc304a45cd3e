pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// A staggered grid scrolling along one axis. StaggeredGridModel places every tile and hands
// the view only the tiles near the viewport, so a wall of thousands of pictures builds a
// screenful of delegates. The delegate declares required tileIndex, tileX, tileY, tileWidth
// and tileHeight.
Flickable {
    id: root

    property alias orientation: layout.orientation
    property alias crossAxisCount: layout.crossAxisCount
    property alias spacing: layout.spacing
    property alias tiles: layout.tiles
    property Component delegate
    readonly property StaggeredGridModel layout: layout
    readonly property bool horizontal: layout.orientation === Qt.Horizontal
    // Tab walks the tiles one by one, making each as it comes (see KeyboardFocus).
    readonly property bool lazyFocusChain: true

    contentWidth: root.horizontal ? layout.contentExtent : root.width
    contentHeight: root.horizontal ? root.height : layout.contentExtent
    flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    StaggeredGridModel {
        id: layout
        crossExtent: root.horizontal ? root.height : root.width
        viewportStart: root.horizontal ? root.contentX : root.contentY
        viewportLength: root.horizontal ? root.width : root.height
        cacheExtent: (root.horizontal ? root.width : root.height) / 2
    }

    Repeater {
        model: layout
        delegate: root.delegate
    }
}
