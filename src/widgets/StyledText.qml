import QtQuick
import Orvane

// Text in one of the named styles; a screen may change size, weight or colour for one use.
Text {
    id: root

    property TextStyle textStyle: Style.mediumTextStyle
    property real fontSize: -1
    property int fontWeight: -1
    property color textColor: root.textStyle ? root.textStyle.color : Style.colorPrimary

    font.family: Style.fontFamily
    font.pixelSize: root.fontSize > 0 ? root.fontSize : (root.textStyle ? root.textStyle.size : 16)
    font.weight: root.fontWeight > 0 ? root.fontWeight : (root.textStyle ? root.textStyle.weight : Font.Medium)
    font.letterSpacing: root.textStyle ? root.textStyle.letterSpacing : 0
    color: root.textColor
}
