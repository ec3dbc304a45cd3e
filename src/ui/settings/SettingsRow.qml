import QtQuick
import Orvane

// One menu row of the settings tab: the icon, the label 16 to its right, a chevron at the
// right end, and a ripple over the whole width when tapped.
TapButton {
    id: root

    property string iconName
    property real verticalInset: Style.spacingSmall
    property real topInsetExtra: 0

    implicitHeight: Math.max(24, label.implicitHeight) + 2 * root.verticalInset + root.topInsetExtra

    // The ripple: a pink circle that spreads from the touch over the whole row and fades
    // when the touch ends.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            id: wave
            objectName: "ripple"

            property real spread: 0
            readonly property real reach: Math.hypot(Math.max(root.pressX, root.width - root.pressX),
                                                     Math.max(root.pressY, root.height - root.pressY))

            width: 2 * wave.reach * wave.spread
            height: wave.width
            radius: wave.width / 2
            x: root.pressX - wave.width / 2
            y: root.pressY - wave.height / 2
            color: Style.colorPrimary
            opacity: 0
        }
    }

    ParallelAnimation {
        id: spreadIn
        NumberAnimation { target: wave; property: "spread"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: wave; property: "opacity"; to: 0.16; duration: 100 }
    }

    NumberAnimation {
        id: fadeOut
        target: wave
        property: "opacity"
        to: 0
        duration: 300
    }

    onPressedChanged: {
        if (root.pressed) {
            fadeOut.stop();
            spreadIn.restart();
        } else {
            fadeOut.restart();
        }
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
