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

    CameraDevices {
        id: devices
    }

    CaptureSession {
        camera: Camera {
            id: camera
            objectName: "camera"
            cameraDevice: devices.preferred()
            // Without a camera the media backend would start a test pattern in its place.
            active: devices.any
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => root.deliver(path)
        }
        videoOutput: viewfinder
    }

    VideoOutput {
        id: viewfinder
        objectName: "viewfinder"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    StyledText {
        objectName: "cameraMessage"
        anchors.centerIn: parent
        visible: camera.error !== Camera.NoError || !devices.any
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
        enabled: capture.readyForCapture && !root.delivered
        Accessible.name: qsTr("Take picture")
        onClicked: {
            const path = root.picker.newCapturePath();
            if (path.length > 0)
                capture.captureToFile(path);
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
