import QtQuick
import Orvane.Shared

// A label at the left and an amount at the right, in one style.
Item {
    id: root

    property string label
    property string amount
    property TextStyle textStyle: Style.mediumTextStyle
    property color textColor: root.textStyle.color

    implicitHeight: Math.max(labelText.implicitHeight, amountText.implicitHeight)

    StyledText {
        id: labelText
        objectName: "priceLabel"
        textStyle: root.textStyle
        textColor: root.textColor
        text: root.label
    }
    StyledText {
        id: amountText
        objectName: "priceAmount"
        anchors.right: parent.right
        textStyle: root.textStyle
        textColor: root.textColor
        text: root.amount
    }
}
