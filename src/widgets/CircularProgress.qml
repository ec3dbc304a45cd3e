import QtQuick
import Orvane.Shared

// Indeterminate circular progress: a growing and shrinking arc that turns.
Item {
    id: root

    property color color: Style.colorPrimary
    property real strokeWidth: 4
    property bool running: visible
    property real sweep

    implicitWidth: 36
    implicitHeight: 36
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Loading")

    // The arc turns by its start angle rather than by rotating the item, so it is painted
    // upright each frame instead of resampled.
    property real turn

    ArcItem {
        anchors.fill: parent
        color: root.color
        strokeWidth: root.strokeWidth
        startAngle: root.turn - 90
        sweepAngle: root.sweep
    }

    NumberAnimation on turn {
        from: 0
        to: 360
        duration: 1333
        loops: Animation.Infinite
        running: root.running
    }

    SequentialAnimation on sweep {
        running: root.running
        loops: Animation.Infinite
        NumberAnimation { from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
    }
}
