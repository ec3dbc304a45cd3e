import QtQuick
import Orvane.Shared

// A picture over a packaged placeholder: the placeholder fades out over 300 ms (ease-out)
// while the picture fades in over 700 ms (ease-in). A picture that fails keeps the placeholder.
Item {
    id: root

    // What the picture shows, read out by assistive tools; empty for one that only decorates
    // (or that a control holding it already names).
    required property string description
    property url source
    property url placeholder: "qrc:/assets/placeholder.png"
    property real radius: 0
    property bool oval: false
    // How the picture meets its box (RoundedImage.Cover, Fit or FitInside); the placeholder
    // always covers it.
    property int fit: RoundedImage.Cover
    readonly property bool ready: picture.status === RoundedImage.Ready
    // Where the picture lands, in this item's coordinates (empty until it is ready).
    readonly property rect paintedRect: picture.paintedRect

    Accessible.role: Accessible.Graphic
    Accessible.name: root.description
    Accessible.ignored: root.description.length === 0

    RoundedImage {
        id: placeholderImage
        anchors.fill: parent
        source: root.placeholder
        radius: root.radius
        oval: root.oval
        opacity: root.ready ? 0 : 1
        Behavior on opacity {
            NumberAnimation { duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: Curves.easeOutBezier }
        }
    }

    RoundedImage {
        id: picture
        anchors.fill: parent
        source: root.source
        radius: root.radius
        oval: root.oval
        fit: root.fit
        opacity: root.ready ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 700; easing.type: Easing.Bezier; easing.bezierCurve: Curves.easeInBezier }
        }
    }
}
