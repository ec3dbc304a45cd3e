import QtQuick
import Orvane

// The three bottom layers under most screens: white, the hair art cut off at the top right
// and the cutter cut off at the bottom left.
Item {
    id: root

    anchors.fill: parent

    StartGradientBg {
        anchors.fill: parent
    }

    Image {
        id: manHair
        objectName: "backdropHair"
        source: "qrc:/assets/man_hair.png"
        height: 400
        width: manHair.implicitHeight > 0 ? 400 * manHair.implicitWidth / manHair.implicitHeight : 0
        sourceSize.height: 400
        fillMode: Image.PreserveAspectCrop
        // Decoded off the UI thread, so it fades in rather than pops in.
        opacity: manHair.status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        x: root.width - manHair.width + 120
        y: -50
        asynchronous: true
    }

    Image {
        id: cutter
        objectName: "backdropCutter"
        source: "qrc:/assets/cutter.png"
        height: 350
        width: cutter.implicitHeight > 0 ? 350 * cutter.implicitWidth / cutter.implicitHeight : 0
        sourceSize.height: 350
        fillMode: Image.PreserveAspectCrop
        // Decoded off the UI thread, so it fades in rather than pops in.
        opacity: cutter.status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        x: -80
        y: root.height - cutter.height + 30
        asynchronous: true
    }
}
