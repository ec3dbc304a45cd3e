import QtQuick
import Orvane.Shared

// A picture with rounded corners (8) inside a 5-wide pink frame with corners of 12.
PictureFrame {
    id: root

    property real pictureWidth: 120
    property real pictureHeight: 120

    width: root.pictureWidth + 10
    height: root.pictureHeight + 10
    picture.objectName: "framedPicture"
}
