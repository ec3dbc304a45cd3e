import QtQuick

// The app root: the default light theme (Material, set in C++) with a white background, en-US, the responsive wrapper and the
// navigator with its initial route "/".
//
// This file needs Qt Quick alone, so that the window's first frame waits for nothing of the
// app's own: it shows the splash's logo where the splash will show it, while the app itself
// (AppRoot: the wrapper, the navigator and the splash) loads behind it and then takes its
// place, unchanged but for the spinner that comes with it.
Window {
    id: window

    // Set by the entry point (loadApp): the responsive wrapper at the window's size, and the
    // colour it leaves around the app. Without them the window opens at a phone's size and the
    // logo waits for the app.
    property var launchFrame: null
    property color launchBackground: "#FFFFFFFF"

    width: 450
    height: 900
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Orvane"
    color: "#FFFFFFFF"

    Binding {
        target: window.launchFrame
        property: "windowWidth"
        value: window.width
        when: window.launchFrame !== null
    }

    Binding {
        target: window.launchFrame
        property: "windowHeight"
        value: window.height
        when: window.launchFrame !== null
    }

    Rectangle {
        objectName: "launchLayer"
        anchors.fill: parent
        visible: window.launchFrame !== null && appLoader.status !== Loader.Ready
        color: window.launchBackground

        // Placed and scaled as the wrapper places the app's pages.
        Rectangle {
            x: window.launchFrame ? window.launchFrame.contentX : 0
            width: window.launchFrame ? window.launchFrame.layoutWidth : 0
            height: window.launchFrame ? window.launchFrame.layoutHeight : 0
            scale: window.launchFrame ? window.launchFrame.scale : 1
            transformOrigin: Item.TopLeft
            color: "#FFFFFFFF"

            // As the splash's logo is drawn: the same picture from the same cache.
            Image {
                id: logo
                source: "image://prefetched/assets/logo.png"
                y: 180
                anchors.horizontalCenter: parent.horizontalCenter
                height: 150
                width: logo.implicitHeight > 0 ? 150 * logo.implicitWidth / logo.implicitHeight : 0
                sourceSize.height: 300
                fillMode: Image.PreserveAspectCrop
                Accessible.ignored: true
            }
        }
    }

    Loader {
        id: appLoader
        objectName: "appLoader"
        anchors.fill: parent
        focus: true
        asynchronous: true
        source: "AppRoot.qml"
        // The app cannot run without its root.
        onStatusChanged: {
            if (appLoader.status === Loader.Error) {
                console.error("the app root failed to load");
                Qt.exit(1);
            }
        }
    }
}
