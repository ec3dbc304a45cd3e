import QtQuick
import Orvane

// The logo over the standard backdrop with a spinner; after 3 s the introduction takes its place.
AppPage {
    id: root
    pageTitle: "Orvane"
    objectName: "SplashScreen"

    StandardBackdrop {}

    AppLogo {
        objectName: "splashLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
    }

    CircularProgress {
        objectName: "splashSpinner"
        color: Style.colorPrimary
        strokeWidth: 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingHuge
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
