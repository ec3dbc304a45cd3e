import QtQuick
import Orvane

// A category of the dashboard's grid: its picture in a pink ring, its name below.
Item {
    id: root

    property string img
    property string title

    // A round frame, but the picture inside keeps its square corners.
    PictureFrame {
        id: circle
        readonly property real diameter: Math.min(120, root.width)
        anchors.horizontalCenter: parent.horizontalCenter
        width: circle.diameter
        height: circle.diameter
        radius: circle.diameter / 2
        pictureInset: Style.spacingXXLarge
        pictureRadius: 0
        fit: RoundedImage.Fit
        source: root.img.length > 0 ? "qrc:/" + root.img : ""
        description: root.title
    }

    StyledText {
        objectName: "categoryTitle"
        anchors.top: circle.bottom
        anchors.topMargin: Style.spacingSmall
        width: root.width
        textStyle: Style.mediumTextStyle
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
