import QtQuick
import Orvane

// A form label in the bold style, inset by `left`, 8 below the item above.
Item {
    id: root

    property string text
    property real leftInset: 32

    implicitWidth: label.implicitWidth + root.leftInset
    implicitHeight: label.implicitHeight + 8

    StyledText {
        id: label
        x: root.leftInset
        y: 8
        textStyle: Style.boldTextStyle
        text: root.text
    }
}
