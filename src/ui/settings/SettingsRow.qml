import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane

// One menu row of the settings tab: the icon, the label 16 to its right, a chevron at the
// right end, and a ripple over the whole width when tapped.
TapButton {
    id: root

    property string iconName
    property real verticalInset: Style.spacingSmall
    property real topInsetExtra: 0

    implicitHeight: Math.max(24, label.implicitHeight) + 2 * root.verticalInset + root.topInsetExtra

    background: Ripple {
        clip: true
        clipRadius: 0
        width: root.width
        height: root.height
        pressed: root.pressed
        anchor: root
        active: root.down || root.hovered
        color: Style.withAlpha(Style.colorPrimary, 40)
    }

    AppIcon {
        id: leading
        x: Style.pageMargin
        y: root.verticalInset + root.topInsetExtra + (root.height - root.verticalInset * 2 - root.topInsetExtra - leading.height) / 2
        name: root.iconName
        color: Style.colorPrimary
    }

    StyledText {
        id: label
        x: leading.x + leading.width + Style.spacingLarge
        anchors.verticalCenter: leading.verticalCenter
        textStyle: Style.boldTextStyle
        text: root.text
    }

    AppIcon {
        anchors.right: parent.right
        anchors.rightMargin: Style.pageMargin
        anchors.verticalCenter: leading.verticalCenter
        name: "chevron_right"
        color: Style.colorAccent
    }
}
