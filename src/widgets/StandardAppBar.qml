import QtQuick
import Orvane.Shared

// The app bar of most screens: the theme's colour, a white chevron that pops the page,
// and the title in the app bar style.
Rectangle {
    id: root

    property string title
    property bool showBack: true
    property AppPage page: null

    signal backClicked

    implicitHeight: Style.appBarHeight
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

    // The 32-wide slot; the button's padding of 8 reaches past it.
    Item {
        id: leading
        visible: root.showBack
        x: Style.spacingLarge
        width: 32
        height: parent.height

        TapButton {
            id: back
            objectName: "appBarBack"
            anchors.fill: parent
            anchors.margins: -Style.spacingSmall
            focusRingRadius: Style.radiusMedium
            Accessible.name: qsTr("Back")
            onClicked: {
                root.backClicked();
                if (root.page)
                    root.page.close();
            }

            AppIcon {
                anchors.centerIn: parent
                name: "chevron_left"
                size: 32
                color: Style.white
            }
        }
    }

    StyledText {
        objectName: "appBarTitle"
        x: root.showBack ? leading.x + leading.width + Style.spacingLarge : Style.spacingLarge
        width: root.width - x - Style.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        textStyle: Style.appBarStyle
        text: root.title
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
}
