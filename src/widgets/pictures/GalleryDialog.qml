import QtQuick
import QtCore
import QtQuick.Dialogs
import Orvane.Shared

// The system's file dialog, showing pictures only; its answer goes back to the picker.
FileDialog {
    id: root

    required property SystemPicturePicker picker

    title: qsTr("Choose a picture")
    fileMode: FileDialog.OpenFile
    // Only the formats the app can decode (the picker lists them).
    nameFilters: [qsTr("Pictures (%1)").arg(root.picker.galleryPatterns)]
    currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
    onAccepted: root.picker.deliverFile(root.selectedFile)
    onRejected: root.picker.deliverNothing()

    // A modal layer while shown: back cancels the pick and nothing else, and focus goes back to
    // the control that opened it.
    function dismiss() {
        root.reject();
    }
    onVisibleChanged: {
        if (root.visible)
            KeyboardFocus.openLayer(root, null, null);
        else
            KeyboardFocus.closeLayer(root);
    }
}
