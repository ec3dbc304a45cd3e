pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Orvane

// One picked picture in a pink frame, drawn whole, with the remove badge at its top right.
Rectangle {
    id: root

    required property int index
    required property url source

    // The badge was pressed: ask before removing this entry.
    signal removeRequested(int index)

    readonly property alias picture: picture
    readonly property alias badge: badge

    objectName: "reviewImageTile"
    width: 100
    height: 100
    color: "transparent"
    radius: Style.radiusMedium
    border.width: 3
    border.color: Style.colorPrimary

    // Until the picture is decoded, or where it cannot be, the placeholder shows.
    RoundedImage {
        objectName: "tilePlaceholder"
        anchors.fill: parent
        anchors.margins: root.border.width
        radius: Style.radiusSmall
        visible: picture.status !== RoundedImage.Ready
        source: "qrc:/assets/placeholder.png"
    }

    // Drawn whole: scaled down when too large, never enlarged.
    RoundedImage {
        id: picture
        objectName: "tilePicture"
        anchors.fill: parent
        anchors.margins: root.border.width
        radius: Style.radiusSmall
        fit: RoundedImage.FitInside
        source: root.source
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Review picture %1").arg(root.index + 1)
    }

    TapButton {
        id: badge
        objectName: "removeBadge"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.rightMargin: 2
        width: 22
        height: 22
        focusRingRadius: 6
        Accessible.name: qsTr("Remove picture %1").arg(root.index + 1)
        onClicked: root.removeRequested(root.index)
        // The list scrolls a badge reached with Tab into view.
        onActiveFocusChanged: {
            if (badge.activeFocus && root.ListView.view)
                root.ListView.view.positionViewAtIndex(root.index, ListView.Contain);
        }

        // Square but for the top-right (6) and bottom-left (8) corners; the 2-wide frame is
        // the fill's own colour, so one filled outline draws both.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillColor: badge.pressed ? Qt.darker(Style.colorPrimary, 1.15) : Style.colorPrimary
                startX: 0
                startY: 0
                PathLine { x: 22 - 6; y: 0 }
                PathArc { x: 22; y: 6; radiusX: 6; radiusY: 6 }
                PathLine { x: 22; y: 22 }
                PathLine { x: 8; y: 22 }
                PathArc { x: 0; y: 22 - 8; radiusX: 8; radiusY: 8 }
                PathLine { x: 0; y: 0 }
            }
        }

        AppIcon {
            anchors.centerIn: parent
            name: "close"
            size: 14
            color: Style.white
        }
    }
}
