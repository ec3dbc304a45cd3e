pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Round page dots over a picture pager: the current one opaque, the others faint. Each
// dot is a button that asks for its page.
Row {
    id: root

    required property int count
    required property int currentIndex
    property real dotSize: Style.spacingSmall
    property color dotColor: Style.white

    signal dotClicked(int index)

    Repeater {
        model: root.count

        delegate: Item {
            id: dot
            objectName: "dot"
            required property int index
            readonly property bool current: dot.index === root.currentIndex

            width: root.dotSize * 2
            height: root.dotSize * 3

            Rectangle {
                anchors.centerIn: parent
                width: root.dotSize
                height: root.dotSize
                radius: root.dotSize / 2
                color: root.dotColor
                opacity: dot.current ? 1.0 : 0.4
            }

            TapButton {
                anchors.fill: parent
                focusRingRadius: root.dotSize
                text: qsTr("Show picture %1").arg(dot.index + 1)
                onClicked: root.dotClicked(dot.index)
            }
        }
    }
}
