import QtQuick
import Orvane

// An on/off switch in the iOS look, drawn at 80 % of its size; its "on" track is pink.
// It only reports taps: the screen's state moves it.
TapButton {
    id: root

    implicitWidth: 51
    implicitHeight: 31
    focusRingRadius: root.height / 2
    checkable: true

    Item {
        objectName: "switchFace"
        width: root.width
        height: root.height
        scale: 0.8

        Rectangle {
            objectName: "switchTrack"
            anchors.fill: parent
            radius: height / 2
            color: root.on ? Style.colorPrimary : "#28787880"
            Behavior on color {
                ColorAnimation { duration: 200 }
            }
        }

        // A soft shadow under the thumb.
        Rectangle {
            x: thumb.x
            y: thumb.y + 1
            width: thumb.width
            height: thumb.height
            radius: thumb.radius
            color: "#26000000"
        }

        Rectangle {
            id: thumb
            objectName: "switchThumb"
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: root.on ? parent.width - width - 2 : 2
            color: Style.white
            Behavior on x {
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }
        }
    }
}
