import QtQuick
import Orvane.Shared

// The main action of a screen: a pink raised button whose double arrow pulses.
TapButton {
    id: root

    // The code-entry page runs its pulse as a saw-tooth instead of a triangle.
    property bool sawTooth: false
    property real elapsed
    readonly property real controllerValue: Curves.pulseController(root.elapsed, root.sawTooth)
    readonly property real arrowOpacity: Curves.pulseOpacity(root.controllerValue)

    implicitHeight: label.implicitHeight + 2 * Style.spacingXLarge
    focusRingRadius: Style.radiusLarge

    // The controller: elapsed time of one cycle, repeated without end while the button lives.
    NumberAnimation on elapsed {
        from: 0
        to: root.sawTooth ? 2000 : 4000
        duration: root.sawTooth ? 2000 : 4000
        loops: Animation.Infinite
        running: true
    }

    // A soft shadow under the raised surface.
    Rectangle {
        x: 0
        y: 2
        width: root.width
        height: root.height
        radius: Style.radiusLarge
        color: "#33000000"
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: Style.radiusLarge
        color: root.pressed ? Qt.darker(Style.colorPrimary, 1.1) : Style.colorPrimary

        StyledText {
            id: label
            textStyle: Style.boldLargeTextStyle
            textColor: Style.white
            text: root.text
            // Centred in the row's free space, after 32 on its left, before the arrow.
            x: Style.spacingXLarge + Style.spacingHuge
               + (surface.width - 2 * Style.spacingXLarge - Style.spacingHuge - arrow.width - label.width) / 2
            anchors.verticalCenter: parent.verticalCenter
        }

        AppIcon {
            id: arrow
            name: "keyboard_double_arrow_right"
            size: 24
            color: Style.white
            opacity: root.arrowOpacity
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingXLarge
            anchors.verticalCenter: parent.verticalCenter
        }
    }

}
