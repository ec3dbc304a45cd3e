import QtQuick
import Orvane.Shared

// Text in one of the named styles; a screen may change size, weight or colour for one use.
Text {
    id: root

    property TextStyle textStyle: Style.mediumTextStyle
    property real fontSize: -1
    property int fontWeight: -1
    // Unset keeps the style's own colour.
    property var textColor: undefined

    readonly property int resolvedWeight: root.fontWeight > 0 ? root.fontWeight : (root.textStyle ? root.textStyle.weight : Font.Medium)

    font.family: Style.fontFamilyFor(root.resolvedWeight)
    font.pixelSize: root.fontSize > 0 ? root.fontSize : (root.textStyle ? root.textStyle.size : 16)
    font.weight: root.resolvedWeight
    font.letterSpacing: root.textStyle ? root.textStyle.letterSpacing : 0
    // A delegate torn down with its list may no longer see the singleton.
    color: Style ? Style.resolveColor(root.textStyle, root.textColor) : "transparent"
    // Most texts come from outside (the catalogue, the user): never read as markup. A fixed text
    // that needs a styled run sets its format and escapes what it embeds.
    textFormat: Text.PlainText

    // Every text a person reads is read out too (a control's own texts are not: the control
    // carries its name).
    Accessible.role: Accessible.StaticText
    Accessible.name: root.textFormat === Text.PlainText ? root.text : Style.plainText(root.text)
}
