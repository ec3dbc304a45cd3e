import QtQuick
import Orvane

// A tappable area of the booking screens: pointer, Space and Return press it, a ring shows
// keyboard focus and a light wash shows a press.
Item {
    id: root

    required property string accessibleName
    property real radius: 0
    property color washColor: "#22000000"
    property int role: Accessible.Button
    property bool checked: false

    signal tapped

    activeFocusOnTab: true
    Accessible.role: root.role
    Accessible.name: root.accessibleName
    Accessible.checkable: root.role === Accessible.RadioButton
    Accessible.checked: root.checked
    Accessible.onPressAction: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.washColor
        visible: mouse.pressed
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Style.colorAccent
        visible: root.activeFocus
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        // A click leaves keyboard focus where it was, so that back keeps working.
        onClicked: root.tapped()
    }
}
