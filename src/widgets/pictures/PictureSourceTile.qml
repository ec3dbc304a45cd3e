import QtQuick
import Orvane.Shared

// One source of the picture source sheet: an outlined round icon over its label, with a
// ripple while pressed.
TapButton {
    id: root

    required property string iconName
    required property string label
    // The icon, inset 24, inside a 3-wide outline.
    readonly property real ringSize: 45 + 2 * 24 + 2 * 3

    // The 16 margin around each tile.
    leftInset: Style.spacingLarge
    rightInset: Style.spacingLarge
    topInset: Style.spacingLarge
    bottomInset: Style.spacingLarge
    leftPadding: Style.spacingLarge
    rightPadding: Style.spacingLarge
    topPadding: Style.spacingLarge
    bottomPadding: Style.spacingLarge
    focusRingRadius: Style.radiusMedium
    text: root.label

    background: Rectangle {
        objectName: "ripple"
        radius: Style.radiusMedium
        color: Style.colorAccent
        opacity: root.pressed ? 0.15 : 0
        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }

    contentItem: Column {
        Item {
            objectName: "pictureArea"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.ringSize
            height: 120

            Rectangle {
                objectName: "ring"
                anchors.centerIn: parent
                width: root.ringSize
                height: root.ringSize
                radius: root.ringSize / 2
                color: "transparent"
                border.width: 3
                border.color: Style.colorAccent

                AppIcon {
                    anchors.centerIn: parent
                    name: root.iconName
                    size: 45
                    color: Style.colorAccent
                }
            }
        }
        StyledText {
            objectName: "tileLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorAccent
            text: root.label
        }
    }
}
