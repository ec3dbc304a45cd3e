import QtQuick

// The three bottom layers under most screens: white, the hair art cut off at the top right
// and the cutter cut off at the bottom left.
Item {
    id: root

    anchors.fill: parent

    // The standard screen background: a top-right to bottom-right gradient from white to
    // white. It paints plain white; it stays a gradient because the look names it as one, so
    // that a second colour is a one-line change.
    Rectangle {
        id: startGradientBg
        objectName: "startGradientBg"
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: "#FFFFFFFF" }
            GradientStop { position: 1; color: "#FFFFFFFF" }
        }
    }

    Image {
        id: manHair
        objectName: "backdropHair"
        Accessible.ignored: true // decoration
        source: "qrc:/assets/man_hair.png"
        height: 400
        width: manHair.implicitHeight > 0 ? 400 * manHair.implicitWidth / manHair.implicitHeight : 0
        sourceSize.height: 400
        fillMode: Image.PreserveAspectCrop
        // Decoded off the UI thread, so it fades in rather than pops in. A plain animation
        // rather than a behaviour: it costs the splash less to create.
        opacity: 0
        onStatusChanged: if (manHair.status === Image.Ready) manHairFade.start()
        NumberAnimation { id: manHairFade; target: manHair; property: "opacity"; to: 1; duration: 300 }
        x: root.width - manHair.width + 120
        y: -50
        asynchronous: true
    }

    Image {
        id: cutter
        objectName: "backdropCutter"
        Accessible.ignored: true
        source: "qrc:/assets/cutter.png"
        height: 350
        width: cutter.implicitHeight > 0 ? 350 * cutter.implicitWidth / cutter.implicitHeight : 0
        sourceSize.height: 350
        fillMode: Image.PreserveAspectCrop
        // Decoded off the UI thread, so it fades in rather than pops in. A plain animation
        // rather than a behaviour: it costs the splash less to create.
        opacity: 0
        onStatusChanged: if (cutter.status === Image.Ready) cutterFade.start()
        NumberAnimation { id: cutterFade; target: cutter; property: "opacity"; to: 1; duration: 300 }
        x: -80
        y: root.height - cutter.height + 30
        asynchronous: true
    }
}
