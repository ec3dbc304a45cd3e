import QtQuick
import Orvane

// A text or icon control of the onboarding pager.
Item {
    id: button
    property string text
    property string icon
    property string accessibleName: button.text
    signal clicked

    implicitWidth: Math.max(button.icon.length > 0 ? 48 : 64, content.width + 16)
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Style.withAlpha(Style.colorAccent, mouse.pressed ? 40 : 0)
    }
    Item {
        id: content
        anchors.centerIn: parent
        width: button.icon.length > 0 ? 24 : label.implicitWidth
        height: 24
        StyledText {
            id: label
            visible: button.icon.length === 0
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: button.text
        }
        AppIcon {
            visible: button.icon.length > 0
            name: button.icon
            size: 24
            color: Style.colorAccent
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
