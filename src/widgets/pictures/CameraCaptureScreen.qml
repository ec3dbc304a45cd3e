import QtQuick
import QtMultimedia
import Orvane.Shared

// The camera: a live viewfinder and a shutter. A capture is saved in the app's picture
// folder and handed to the picker; leaving the page any other way picks nothing.
AppPage {
    id: root
    pageTitle: qsTr("Camera")
    objectName: "CameraCaptureScreen"

    required property SystemPicturePicker picker
    property bool delivered: false
    readonly property CameraDevices cameras: CameraDevices {}
    // The capture stack while a camera is there, else null.
    readonly property CameraCaptureStack live: stack.item as CameraCaptureStack

    function deliver(path: string) {
        if (root.delivered)
            return;
        root.delivered = true;
        root.picker.deliverCapture(path);
        root.close();
    }

    Component.onDestruction: {
        if (!root.delivered && root.picker)
            root.picker.deliverNothing();
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The capture stack exists only while there is a camera: without one, Qt 6.4's GStreamer
    // back end runs a test pattern in its place, and tearing that pipeline down can deadlock.
    Loader {
        id: stack
        objectName: "captureStack"
        anchors.fill: parent
        active: root.cameras.any
        sourceComponent: Component {
            CameraCaptureStack {
                onSaved: path => root.deliver(path)
            }
        }
    }

    StyledText {
        objectName: "cameraMessage"
        anchors.centerIn: parent
        visible: !root.live || root.live.camera.error !== Camera.NoError
        textStyle: Style.mediumTextStyle
        textColor: Style.white
        text: qsTr("The camera is not available.")
    }

    ToolbarBack {
        objectName: "cameraBack"
        page: root
    }

    TapButton {
        id: shutter
        objectName: "shutter"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingHuge
        width: 72
        height: 72
        focusRingRadius: 36
        enabled: root.live !== null && root.live.capture.readyForCapture && !root.delivered
        Accessible.name: qsTr("Take picture")
        onClicked: {
            const path = root.picker.newCapturePath();
            if (path.length > 0 && root.live)
                root.live.capture.captureToFile(path);
        }

        Rectangle {
            anchors.fill: parent
            radius: 36
            color: "transparent"
            border.width: 4
            border.color: Style.white
            opacity: shutter.enabled ? 1 : 0.5

            Rectangle {
                anchors.centerIn: parent
                width: 56
                height: 56
                radius: 28
                color: shutter.pressed ? Style.colorPrimary : Style.white
            }
        }
    }
}
