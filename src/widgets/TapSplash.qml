import QtQuick
import Orvane.Shared

// A tappable area with rounded corners whose touch shows a pink splash at half opacity.
TapButton {
    id: root

    property real radius: Style.radiusLarge

    focusRingRadius: root.radius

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
