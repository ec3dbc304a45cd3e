pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Read-only row of five stars; a fractional rating fills part of a star.
Item {
    id: root

    property real rating: 0
    property real starSize: 16
    property color starColor: Style.colorPrimary

    implicitWidth: root.starSize * 5
    implicitHeight: root.starSize
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Rated %1 of 5").arg(root.rating)

    Row {
        Repeater {
            model: 5
            AppIcon {
                name: "star"
                size: root.starSize
                color: Style.withOpacity(root.starColor, 0.5)
            }
        }
    }

    Item {
        objectName: "starFill"
        width: root.starSize * Math.max(0, Math.min(5, root.rating))
        height: root.starSize
        clip: true
        Row {
            Repeater {
                model: 5
                AppIcon {
                    name: "star"
                    size: root.starSize
                    color: root.starColor
                }
            }
        }
    }
}
