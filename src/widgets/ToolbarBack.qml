import QtQuick
import Orvane

// The round back button of screens without an app bar; pops the page it is shown on.
Item {
    id: root

    property AppPage page: null

    signal clicked

    implicitWidth: 72
    implicitHeight: 72

    Rectangle {
        id: circle
        x: 16
        y: 16
        width: 40
        height: 40
        radius: 20
        color: Style.colorPrimary
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: tap.clicked(null)

        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            sourceSize.width: 48
            sourceSize.height: 48
            source: "qrc:/assets/arrow.png"
        }

        MouseArea {
            id: tap
            objectName: "toolbarBackTap"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.clicked();
                if (root.page)
                    root.page.close();
            }
        }
    }
}
