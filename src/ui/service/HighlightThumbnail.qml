import QtQuick
import Orvane

// A highlight video's network thumbnail in a pink frame with a play sign over it. A malformed
// identifier never becomes an address: the placeholder stays.
PictureFrame {
    id: root

    required property string videoId

    source: HighlightLinks.thumbnailUrl(root.videoId)
    placeholder: "qrc:/assets/placeholder.png"
    picture.objectName: "thumbnail"

    AppIcon {
        anchors.centerIn: parent
        name: "play_circle"
        size: 50
        color: Style.white
        opacity: 0.7
    }
}
