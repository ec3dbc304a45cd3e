import QtQuick
import Orvane

// The success card. Two seconds after it arrives the home shell becomes the only page,
// unless the customer has gone back first.
AppPage {
    id: root
    pageTitle: qsTr("Verified")
    objectName: "VerifyScreen"

    // The check mark's controller: 0 to 1 over the two seconds, seen through ease-in.
    property real progress
    readonly property real checkOpacity: Curves.easeIn(root.progress)

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 2000
        running: true
    }

    // A page that has started to leave pushes nothing, so a back within the two seconds
    // cancels the jump.
    Timer {
        id: jump
        objectName: "homeJump"
        interval: 2000
        running: true
        onTriggered: root.pushPageAndRemoveAll("HomeScreen", {}, RouteKind.SlideRight)
    }

    StandardBackdrop {}

    Rectangle {
        objectName: "verifiedCard"
        x: Style.spacingHuge
        width: root.width - 2 * Style.spacingHuge
        height: 265
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        radius: Style.radiusLarge
        border.width: 2
        border.color: Style.colorPrimary

        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            topPadding: Style.spacingHuge

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                radius: 50
                color: Style.colorPrimary

                Image {
                    objectName: "checkMark"
                    anchors.fill: parent
                    anchors.margins: Style.spacingXXLarge
                    source: "qrc:/assets/check.png"
                    sourceSize.width: 104
                    sourceSize.height: 104
                    fillMode: Image.PreserveAspectFit
                    opacity: root.checkOpacity
                    Accessible.ignored: true // the heading below says it
                }
            }

            StyledText {
                objectName: "verifiedTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Style.spacingLarge
                textStyle: Style.boldLargeTextStyle
                fontSize: 30
                text: qsTr("Verified")
                Accessible.role: Accessible.Heading
            }

            StyledText {
                objectName: "verifiedMessage"
                width: parent.width
                padding: Style.spacingLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textStyle: Style.mediumLargeTextStyle
                fontSize: 20
                text: qsTr("Your account verify successfully!")
            }
        }
    }

    ToolbarBack {
        page: root
    }
}
