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

    Item {
        id: picture
        anchors.fill: parent
        anchors.margins: 5

        RoundedImage {
            objectName: "thumbnailPlaceholder"
            anchors.fill: parent
            source: "qrc:/assets/placeholder.png"
            radius: Style.radiusMedium
            opacity: thumbnail.status === RemotePicture.Ready ? 0 : 1
            Behavior on opacity {
                NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Curves.easeOutBezier }
            }
        }
        RemotePicture {
            id: thumbnail
            objectName: "thumbnail"
            anchors.fill: parent
            source: HighlightLinks.thumbnailUrl(root.videoId)
            radius: Style.radiusMedium
            opacity: thumbnail.status === RemotePicture.Ready ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 700; easing.type: Easing.Bezier; easing.bezierCurve: Curves.easeInBezier }
            }
        }
    }

    AppIcon {
        anchors.centerIn: parent
        name: "play_circle"
        size: 50
        color: Style.white
        opacity: 0.7
    }
}
