import QtQuick
import QtQuick.Templates as T
import Orvane.Shared

// The base of everything a person taps: it takes keyboard focus (Tab), shows a ring while
// it has it, Space and Return press it, and assistive tools see a named button.
// Put the visible parts in contentItem/background, or as plain children.
T.AbstractButton {
    id: root

    // Corner radius of the focus ring; match the button's own shape.
    property real focusRingRadius: 0

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    // Space is handled by the template itself; Return and Enter press too.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -Style.focusRingWidth
        z: 100
        visible: root.visualFocus
        color: "transparent"
        radius: root.focusRingRadius > 0 ? root.focusRingRadius + Style.focusRingWidth : 0
        border.width: Style.focusRingWidth
        border.color: Style.focusRingColor
    }
}
