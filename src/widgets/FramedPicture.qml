import QtQuick
import Orvane.Shared

// A picture with rounded corners (8) inside a 5-wide pink frame with corners of 12.
Rectangle {
    id: root

    property url source
    property url placeholder: "qrc:/assets/placeholder_rect.png"
    property real pictureWidth: 120
    property real pictureHeight: 120

    width: root.pictureWidth + 10
    height: root.pictureHeight + 10
    radius: Style.radiusLarge
    color: "transparent"
    border.width: 5
    border.color: Style.colorPrimary

    FadeInImage {
        objectName: "framedPicture"
        x: 5
        y: 5
        width: root.pictureWidth
        height: root.pictureHeight
        radius: Style.radiusMedium
        source: root.source
        placeholder: root.placeholder
    }
}
