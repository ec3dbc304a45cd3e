import QtQuick
import Orvane

// The logo over the standard backdrop with a spinner; after 3 s the introduction takes its place.
AppPage {
    id: root
    objectName: "SplashScreen"

    StandardBackdrop {}

    Image {
        objectName: "splashLogo"
        source: "qrc:/assets/logo.png"
        height: 150
        width: implicitHeight > 0 ? 150 * implicitWidth / implicitHeight : 0
        sourceSize.height: 300
        fillMode: Image.PreserveAspectCrop
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Orvane salon")
    }

    CircularProgress {
        objectName: "splashSpinner"
        color: Style.colorPrimary
        strokeWidth: 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }

    Timer {
        objectName: "splashTimer"
        interval: 3000
        running: true
        repeat: false
        // Gone or covered by the time it fires: the page base pushes nothing.
        onTriggered: root.pushPageReplacement("IntroScreen", {}, RouteKind.SlideRight)
    }
}
