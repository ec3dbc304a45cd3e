import QtQuick
import Orvane

// The app root: the default light theme (Material, set in C++) with a white background, en-US, the responsive wrapper and the
// navigator with its initial route "/".
Window {
    id: window

    // 1280 × 800 on a desktop and phone-sized otherwise, within the available screen; a desktop
    // window can still be narrowed down to a phone's width.
    readonly property size initialSize: Platform.initialWindowSize()

    width: window.initialSize.width
    height: window.initialSize.height
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Orvane"
    color: "#FFFFFFFF"

    // What the renderer keeps for drawing goes back while nothing moves, so that a long session
    // does not grow.
    IdleGraphicsRelease {
        window: window
    }

    AppRoot {
        objectName: "appRoot"
        anchors.fill: parent
    }
}
