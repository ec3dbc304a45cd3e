import QtQuick
import Orvane

// A filled purple chip for short actions; the screen makes it tappable.
Rectangle {
    id: root

    property string text

    color: Style.colorAccent
    border.width: 2
    border.color: Style.colorAccent
    radius: 8
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8

    StyledText {
        id: label
        objectName: "chipLabel"
        x: 8
        y: 4
        width: root.width - 16
        textStyle: Style.mediumTextStyle
        textColor: Style.white
        text: root.text
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
