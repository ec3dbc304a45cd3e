import QtQuick
import Orvane

// One of a set of choices on the booking screens (a slot, a specialist, a payment option):
// BookingTap's wash and focus, heard as a radio button that is checked while `on`.
TapRadio {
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
