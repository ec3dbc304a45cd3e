import QtQuick
import Orvane

// A tappable area with rounded corners whose touch shows a pink splash at half opacity.
MouseArea {
    id: root

    property real radius: 12

    cursorShape: Qt.PointingHandCursor

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Style.colorPrimary
        opacity: root.pressed ? 0.5 : 0
        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }
}
