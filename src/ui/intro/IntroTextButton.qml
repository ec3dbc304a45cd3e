import QtQuick
import Orvane

// A text or icon control of the onboarding pager.
TapButton {
    id: button

    // An icon in place of the text.
    property string iconName
    property string accessibleName: button.text

    implicitWidth: Math.max(button.iconName.length > 0 ? 48 : 64, content.width + 2 * Style.spacingSmall)
    implicitHeight: 40
    focusRingRadius: Style.radiusMedium
    Accessible.name: button.accessibleName

    Rectangle {
        anchors.fill: parent
        radius: Style.radiusMedium
        color: Style.withAlpha(Style.colorAccent, button.pressed ? 40 : 0)
    }
    Item {
        id: content
        anchors.centerIn: parent
        width: button.iconName.length > 0 ? 24 : label.implicitWidth
        height: 24
        StyledText {
            id: label
            visible: button.iconName.length === 0
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: button.text
        }
        AppIcon {
            visible: button.iconName.length > 0
            name: button.iconName
            size: 24
            color: Style.colorAccent
        }
    }
}
