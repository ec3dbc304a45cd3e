import QtQuick
import QtMultimedia

// The machine's cameras. Asked through Qt Multimedia's QML types so that the camera stack is
// loaded when a picture is taken, not with every start of the app.
MediaDevices {
    id: root

    readonly property bool any: root.videoInputs.length > 0

    // The rear camera where there is one, else the default one.
    function preferred(): cameraDevice {
        for (const camera of root.videoInputs) {
            if (camera.position === CameraDevice.BackFace)
                return camera;
        }
        return root.defaultVideoInput;
    }
}
