import QtQuick
import Orvane

// A highlight video's network thumbnail in a pink frame with a play sign over it. A malformed
// identifier never becomes an address: the placeholder stays.
Rectangle {
    id: root

    required property string videoId

    radius: Style.radiusLarge
    color: "transparent"
    border.width: 5
    border.color: Style.colorPrimary

    FadeInImage {
        objectName: "thumbnail"
        anchors.fill: parent
        anchors.margins: 5
        source: HighlightLinks.thumbnailUrl(root.videoId)
        placeholder: "qrc:/assets/placeholder.png"
        radius: Style.radiusMedium
    }

    AppIcon {
        anchors.centerIn: parent
        name: "play_circle"
        size: 50
        color: Style.white
        opacity: 0.7
    }
}
