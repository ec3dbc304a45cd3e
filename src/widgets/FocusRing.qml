import QtQuick
import QtQuick.Templates as T
import Orvane.Shared

// The ring a control shows while it has keyboard focus, drawn just outside its edge.
Rectangle {
    id: ring

    required property T.AbstractButton control
    // The control's own corner radius; the ring follows it.
    property real cornerRadius: 0

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -Style.focusRingWidth
    z: 100
    visible: ring.control.visualFocus
    color: "transparent"
    radius: ring.cornerRadius > 0 ? ring.cornerRadius + Style.focusRingWidth : 0
    border.width: Style.focusRingWidth
    border.color: Style.focusRingColor
}
