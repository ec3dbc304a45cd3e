import QtQuick
import Orvane.Shared

// A round portrait 140 across with a 5-wide pink ring.
Rectangle {
    id: root

    property url source

    width: 140
    height: 140
    radius: 70
    color: Style.white
    border.width: 5
    border.color: Style.colorPrimary

    FadeInImage {
        anchors.fill: parent
        anchors.margins: 5
        source: root.source
        placeholder: "qrc:/assets/placeholder_rect.png"
        oval: true
    }
}
