import QtQuick
import Orvane

// A tappable label chip of an appointment card ("Reschedule", "Write Reviews").
TapButton {
    id: root

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight
    focusRingRadius: Style.radiusMedium

    CircularTextBorder {
        id: chip
        anchors.fill: parent
        text: root.text
        opacity: root.pressed ? 0.8 : 1
    }
}
