import QtQuick
import Orvane

// An icon of an appointment card that does one thing: call, map, download, menu.
TapButton {
    id: root

    required property string iconName
    required property string accessibleName

    implicitWidth: Style.spacingXXLarge
    implicitHeight: Style.spacingXXLarge
    focusRingRadius: Style.radiusSmall
    Accessible.name: root.accessibleName

    AppIcon {
        anchors.centerIn: parent
        name: root.iconName
        size: Style.spacingXXLarge
        color: Style.colorAccent
        opacity: root.pressed ? 0.6 : 1
    }
}
