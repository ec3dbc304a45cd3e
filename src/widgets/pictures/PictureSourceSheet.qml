pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// The picture source sheet: "Camera" or "Gallery". A tile closes the sheet at once and starts
// the pick on the page's picker; closing the sheet any other way picks nothing.
BottomSheet {
    id: root
    objectName: "PictureSourceSheet"

    required property PicturePicker picker

    function choose(source: PicturePicker.Source) {
        // Close first: the page below must be the current page again when the picker
        // opens its own page (the camera).
        root.close();
        root.picker.getImage(source);
    }

    title: qsTr("Choose option")
    bandColor: Style.colorAccent

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        PictureSourceTile {
            objectName: "cameraTile"
            iconName: "camera_alt"
            label: qsTr("Camera")
            onClicked: root.choose(PicturePicker.Camera)
        }
        PictureSourceTile {
            objectName: "galleryTile"
            iconName: "photo_library"
            label: qsTr("Gallery")
            onClicked: root.choose(PicturePicker.Gallery)
        }
    }
}
