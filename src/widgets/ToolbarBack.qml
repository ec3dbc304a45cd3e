import QtQuick
import Orvane.Shared

// The round back button of screens without an app bar; pops the page it is shown on.
// Only the circle takes taps, not the padding around it.
Item {
    id: root

    property AppPage page: null

    signal clicked

    implicitWidth: circle.width + 2 * circle.x
    implicitHeight: circle.height + 2 * circle.y

    TapButton {
        id: circle
        objectName: "toolbarBackTap"
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: 40
        height: 40
        focusRingRadius: circle.width / 2
        Accessible.name: qsTr("Back")
        onClicked: {
            root.clicked();
            if (root.page)
                root.page.close();
        }

        background: Rectangle {
            radius: circle.width / 2
            color: Style.colorPrimary
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: "qrc:/assets/arrow.png"
            }
        }
    }
}
