import QtQuick
import QtMultimedia

// The machine's cameras. Asked through Qt Multimedia's QML types so that the camera stack is
// loaded when a picture is taken, not with every start of the app. A MediaDevices object is
// made only when the list is needed: it opens the sound server too (PulseAudio on Linux),
// which a camera never uses and which warns on a machine without one.
QtObject {
    id: root

    // Never started: it only holds the system's default camera.
    readonly property Camera probe: Camera {
        active: false
    }
    // A real camera always has a name; no camera is an empty device.
    readonly property bool any: root.probe.cameraDevice.description !== ""

    readonly property Component deviceList: Component {
        MediaDevices {}
    }

    // The rear camera where there is one, else the default one. Only a default camera that
    // faces the user sends us looking through the list: where cameras do not say which way
    // they face (desktops), the list has nothing better to offer.
    function preferred(): cameraDevice {
        const fallback = root.probe.cameraDevice;
        // Qt 6.4's type description of the module files CameraDevice under the name of its
        // value type, so the linter cannot see it; it is there when the app runs.
        // qmllint disable unqualified
        if (fallback.position !== CameraDevice.FrontFace)
            return fallback;
        // qmllint enable unqualified
        const devices = root.deviceList.createObject(root);
        let chosen = fallback;
        for (const camera of devices.videoInputs) {
            if (camera.position === CameraDevice.BackFace) {
                chosen = camera;
                break;
            }
        }
        devices.destroy();
        return chosen;
    }
}
