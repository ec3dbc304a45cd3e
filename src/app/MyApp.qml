import QtQuick
import Orvane

// The app root: the default light theme (Material, set in C++) with a white background, en-US, the responsive wrapper and the
// navigator with its initial route "/".
Window {
    id: window

    width: 450
    height: 900
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Orvane"
    color: "#FFFFFFFF"

    AppRoot {
        objectName: "appRoot"
        anchors.fill: parent
    }
}
