import QtQuick
import Orvane

// A service to choose: its picture in a pink ring, filled while chosen and turned by `spin`
// (a fraction of a full turn), its name below.
Item {
    id: root

    required property string img
    required property string title
    property bool chosen: false
    property real spin: 0

    // A round frame, but the picture inside keeps its square corners.
    PictureFrame {
        id: circle
        objectName: "serviceCircle"
        readonly property real diameter: Math.min(120, root.width)
        anchors.horizontalCenter: parent.horizontalCenter
        width: circle.diameter
        height: circle.diameter
        radius: circle.diameter / 2
        color: root.chosen ? Style.withOpacity(Style.colorPrimary, 0.3) : "transparent"
        pictureInset: Style.spacingXLarge
        pictureRadius: 0
        fit: RoundedImage.Fit
        source: root.img.length > 0 ? "qrc:/" + root.img : ""
        description: root.title
        picture.objectName: "servicePicture"
        picture.rotation: root.spin * 360
    }

    StyledText {
        anchors.top: circle.bottom
        anchors.topMargin: Style.spacingSmall
        anchors.bottom: parent.bottom
        width: root.width
        textStyle: Style.mediumTextStyle
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
