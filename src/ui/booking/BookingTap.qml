import QtQuick
import Orvane

// A tappable area of the booking screens: a light wash while pressed, the focus ring of the
// button base. It takes focus from Tab only, so a click leaves keyboard focus (and back) where
// it was.
TapButton {
    id: root

    required property string accessibleName
    property real radius: 0
    property color washColor: "#22000000"

    signal tapped

    focusPolicy: Qt.TabFocus
    focusRingRadius: root.radius
    Accessible.name: root.accessibleName
    onClicked: root.tapped()

    background: Rectangle {
        radius: root.radius
        color: root.washColor
        visible: root.pressed
    }
}
