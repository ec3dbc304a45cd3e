import QtQuick
import Orvane

// The main action of a screen: a pink raised button whose double arrow pulses.
Item {
    id: root

    property string text
    // The code-entry page runs its pulse as a saw-tooth instead of a triangle.
    property bool sawTooth: false
    property real elapsed
    readonly property real controllerValue: Curves.pulseController(root.elapsed, root.sawTooth)
    readonly property real arrowOpacity: Curves.pulseOpacity(root.controllerValue)

    signal clicked

    implicitHeight: label.implicitHeight + 40
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
    activeFocusOnTab: true
    Keys.onReturnPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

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
        radius: 12
        color: "#33000000"
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 12
        color: mouse.pressed ? Qt.darker(Style.colorPrimary, 1.1) : Style.colorPrimary
        border.width: root.activeFocus ? 2 : 0
        border.color: Style.colorAccent

        StyledText {
            id: label
            textStyle: Style.boldLargeTextStyle
            textColor: Style.white
            text: root.text
            // Centred in the row's free space, after 32 on its left, before the arrow.
            x: 20 + 32 + (surface.width - 40 - 32 - arrow.width - label.width) / 2
            anchors.verticalCenter: parent.verticalCenter
        }

        AppIcon {
            id: arrow
            name: "keyboard_double_arrow_right"
            size: 24
            color: Style.white
            opacity: root.arrowOpacity
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
