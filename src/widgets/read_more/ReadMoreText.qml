import QtQuick
import Orvane.Shared

// A text cut to a few lines (or characters) with a " Read More" link; the link, and only
// the link, flips between the cut and the whole text. The cut is measured in C++ with the
// same font and width as this Text (ReadMoreLayout).
Text {
    id: root

    property string content
    property TextStyle textStyle: Style.mediumTextStyle
    property color textColor: root.textStyle ? root.textStyle.color : "transparent"
    property color colorClickableText: Style.colorPrimary
    property int trimLines: 2
    property int trimLength: 240
    property int trimMode: TrimMode.Line
    property string trimCollapsedText: " Read More"
    property string trimExpandedText: " Read Less"
    readonly property bool collapsed: layout.collapsed
    readonly property bool trimmed: layout.trimmed
    // What is shown, as plain text (the link included).
    readonly property string shownText: layout.plainText

    function toggle() {
        layout.toggle();
    }

    ReadMoreLayout {
        id: layout
        text: root.content
        // Guarded: while the engine shuts down the style may already be gone.
        font: root.textStyle ? root.textStyle.font : layout.font
        linkFont: root.textStyle ? root.textStyle.fontWith(14, 700) : layout.linkFont
        linkColor: root.colorClickableText
        width: root.width
        trimLines: root.trimLines
        trimLength: root.trimLength
        trimMode: root.trimMode
        trimCollapsedText: root.trimCollapsedText
        trimExpandedText: root.trimExpandedText
    }

    text: layout.richText
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    font: layout.font
    color: root.textColor
    linkColor: root.colorClickableText
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: layout.plainText
    Accessible.onPressAction: {
        if (layout.trimmed)
            layout.toggle();
    }

    // The link is a control of its own: Tab reaches it, Space and Return flip it.
    activeFocusOnTab: layout.trimmed
    Keys.onSpacePressed: root.toggle()
    Keys.onReturnPressed: root.toggle()
    Keys.onEnterPressed: root.toggle()

    Rectangle {
        objectName: "readMoreFocusRing"
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        border.width: Style.focusRingWidth
        border.color: Style.focusRingColor
    }

    onLinkActivated: link => {
        if (link === "readmore:toggle")
            layout.toggle();
    }

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
