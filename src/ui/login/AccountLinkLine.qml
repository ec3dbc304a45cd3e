import QtQuick
import Orvane

// One centred line under an account page's main button: a prompt, then a bold span that
// alone takes taps.
Row {
    id: root

    property string prompt
    // The span as shown, with its leading blank.
    property string linkText
    // What a screen reader says for the span.
    property string linkName
    property string linkObjectName
    property string linkTextObjectName

    signal activated

    StyledText {
        anchors.baseline: link.baseline
        textStyle: Style.mediumTextStyle
        textColor: Style.colorAccent
        text: root.prompt
    }

    TapButton {
        id: link
        objectName: root.linkObjectName
        baselineOffset: link.contentItem.baselineOffset
        text: root.linkName
        Accessible.role: Accessible.Link
        onClicked: root.activated()

        contentItem: StyledText {
            objectName: root.linkTextObjectName
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorAccent
            text: root.linkText
        }
    }
}
