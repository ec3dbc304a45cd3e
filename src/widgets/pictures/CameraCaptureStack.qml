import QtQuick
import QtMultimedia

// The camera page's live part: one camera in a capture session, its viewfinder and its image
// capture. Made only while a camera exists.
Item {
    id: captureStack

    readonly property alias camera: camera
    readonly property alias capture: capture

    signal saved(path: string)

    CameraDevices {
        id: devices
    }

    // The camera stops before the session lets go of it, so the pipeline is idle when its
    // parts are taken apart.
    Component.onDestruction: camera.active = false

    CaptureSession {
        camera: Camera {
            id: camera
            objectName: "camera"
            cameraDevice: devices.preferred()
            active: true
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => captureStack.saved(path)
        }
        videoOutput: viewfinder
    }

    VideoOutput {
        id: viewfinder
        objectName: "viewfinder"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
