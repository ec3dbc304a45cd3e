import QtQuick
import Orvane

// The app bar of most screens: the theme's colour, a white chevron that pops the page,
// and the title in the app bar style.
Rectangle {
    id: root

    property string title
    property bool showBack: true
    property AppPage page: null

    signal backClicked

    implicitHeight: 56
    color: Style.themePrimary
    z: 10

    // The app bar's elevation.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#40000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }

    Item {
        id: leading
        visible: root.showBack
        x: 16
        width: 32
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: back.clicked(null)

        AppIcon {
            anchors.centerIn: parent
            name: "chevron_left"
            size: 32
            color: Style.white
        }

        MouseArea {
            id: back
            objectName: "appBarBack"
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.backClicked();
                if (root.page)
                    root.page.close();
            }
        }
    }

    StyledText {
        objectName: "appBarTitle"
        x: root.showBack ? leading.x + leading.width + 16 : 16
        width: root.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        textStyle: Style.appBarStyle
        text: root.title
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
}
