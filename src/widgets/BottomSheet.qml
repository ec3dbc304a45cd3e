import QtQuick
import Orvane.Shared

// The frame of a modal bottom sheet page: a white surface as tall as its content (at most
// 9/16 of the area), a coloured title band, a clamped scrolling column. Dragging it down
// far enough, or flinging it down, closes it.
AppPage {
    id: root
    pageTitle: root.title

    required property string title
    required property color bandColor
    default property alias content: body.data
    property alias topPadding: body.topPadding
    property alias bottomPadding: body.bottomPadding
    property real areaHeight: ContextX.height
    readonly property real dragOffset: drag.active ? Math.max(0, drag.translation.y) : 0

    height: Math.min(root.areaHeight * 9 / 16, band.height + body.height)

    Rectangle {
        id: surface
        objectName: "sheetSurface"
        width: root.width
        height: root.height
        y: root.dragOffset
        color: Style.white
        clip: true

        Rectangle {
            id: band
            objectName: "sheetBand"
            width: root.width
            height: 60
            color: root.bandColor

            StyledText {
                objectName: "sheetTitle"
                anchors.fill: parent
                anchors.leftMargin: Style.spacingLarge
                anchors.rightMargin: Style.spacingLarge
                textStyle: Style.boldLargeTextStyle
                fontSize: 20
                textColor: Style.white
                text: root.title
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: root.title
            }
        }

        Flickable {
            id: scroller
            objectName: "sheetScroller"
            anchors.top: band.bottom
            width: root.width
            height: root.height - band.height
            contentWidth: scroller.width
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            interactive: scroller.contentHeight > scroller.height
            clip: true

            Column {
                id: body
                width: scroller.width
            }
        }
    }

    // Drags that start on the title band move the sheet; a long or quick one closes it.
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (!drag.active && SheetDismissal.shouldClose(drag.translation.y, drag.centroid.velocity.y, root.height))
                root.close();
        }
    }
}
