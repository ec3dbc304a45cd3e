import QtQuick
import QtQuick.Shapes
import Orvane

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

    Shape {
        id: shape
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.strokeWidth) / 2
                radiusY: (root.height - root.strokeWidth) / 2
                startAngle: -90
                sweepAngle: root.sweep
            }
        }
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1333
            loops: Animation.Infinite
            running: root.running
        }
    }

    SequentialAnimation on sweep {
        running: root.running
        loops: Animation.Infinite
        NumberAnimation { from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
    }
}
