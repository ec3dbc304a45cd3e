import QtQuick
import Orvane.Shared

// A 2-high line in grey at 15 %, inside the padding the screen gives.
Item {
    id: root

    property real topPadding: 0
    property real bottomPadding: 0
    property real leftPadding: 0
    property real rightPadding: 0

    implicitHeight: root.topPadding + 2 + root.bottomPadding

    Rectangle {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: 2
        color: Style.dividerColor
    }
}
