import QtQuick
import Orvane.Shared

// A form label in the bold style, inset by `left`, 8 below the item above.
Item {
    id: root

    property string text
    property real leftInset: Style.pageMarginWide

    implicitWidth: label.implicitWidth + root.leftInset
    implicitHeight: label.implicitHeight + Style.spacingSmall

    StyledText {
        id: label
        x: root.leftInset
        y: Style.spacingSmall
        textStyle: Style.boldTextStyle
        text: root.text
    }
}
