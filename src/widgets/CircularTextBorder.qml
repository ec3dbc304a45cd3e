import QtQuick
import Orvane.Shared

// A filled purple chip for short actions; the screen makes it tappable.
Rectangle {
    id: root

    property string text

    color: Style.colorAccent
    border.width: 2
    border.color: Style.colorAccent
    radius: Style.radiusMedium
    implicitWidth: label.implicitWidth + 2 * Style.spacingSmall
    implicitHeight: label.implicitHeight + 2 * Style.spacingTiny

    StyledText {
        id: label
        objectName: "chipLabel"
        x: Style.spacingSmall
        y: Style.spacingTiny
        width: root.width - 2 * Style.spacingSmall
        textStyle: Style.mediumTextStyle
        textColor: Style.white
        text: root.text
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
