import QtQuick
import Orvane.Shared

// The app's frame around a picture: a 5-wide pink ring with corners of 12 (or round), and
// inside it the picture fading in over its placeholder, with corners of 8 (or oval).
Rectangle {
    id: root

    // False for the frame alone, around a card.
    property bool hasPicture: true
    // What the picture shows (see FadeInImage); empty for a decorative one or the frame alone.
    required property string description
    property url source
    property url placeholder: "qrc:/assets/placeholder_rect.png"
    // A round frame around an oval picture.
    property bool oval: false
    // How the picture meets its box: RoundedImage.Cover, Fit or FitInside.
    property int fit: RoundedImage.Cover
    property real frameWidth: 5
    property color frameColor: Style.colorPrimary
    // From the frame's outer edge to the picture.
    property real pictureInset: root.frameWidth
    property real pictureRadius: Style.radiusMedium
    readonly property alias picture: picture

    radius: root.oval ? Math.min(root.width, root.height) / 2 : Style.radiusLarge
    color: "transparent"
    border.width: root.frameWidth
    border.color: root.frameColor

    FadeInImage {
        id: picture
        description: root.description
        anchors.fill: parent
        anchors.margins: root.pictureInset
        visible: root.hasPicture
        source: root.source
        placeholder: root.placeholder
        radius: root.pictureRadius
        oval: root.oval
        fit: root.fit
    }
}
