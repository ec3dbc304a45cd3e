pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvane

// A text entry in a pink frame with a hint: one line, or several that wrap and take new
// lines, as high as `lines` even when empty. Nothing reads what is typed.
Rectangle {
    id: root

    property string hint
    property int lines: 1
    property string accessibleName
    readonly property bool multiLine: root.lines > 1
    readonly property string text: root.multiLine ? area.text : line.text
    // The item that takes the typing.
    readonly property Item editor: root.multiLine ? area : line
    readonly property real lineHeight: metrics.lineSpacing

    implicitHeight: root.lines * root.lineHeight + 2 * Style.spacingMedium
    color: "transparent"
    radius: Style.radiusLarge
    border.width: 2
    border.color: Style.colorPrimary

    FontMetrics {
        id: metrics
        font: Style.mediumTextStyle.font
    }

    TextField {
        id: line
        objectName: "entryLine"
        visible: !root.multiLine
        x: Style.spacingSmall
        width: root.width - 2 * Style.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        background: null
        padding: 0
        font: Style.mediumTextStyle.font
        color: Style.colorAccent
        selectionColor: Style.colorPrimary
        selectByMouse: true
        Material.accent: Style.colorAccent
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.description: root.hint
    }

    Flickable {
        id: scroller
        visible: root.multiLine
        x: Style.spacingSmall
        y: Style.spacingMedium
        width: root.width - 2 * Style.spacingSmall
        height: root.height - 2 * Style.spacingMedium
        contentWidth: scroller.width
        contentHeight: area.contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: area.contentHeight > scroller.height

        TextArea {
            id: area
            objectName: "entryArea"
            width: scroller.width
            background: null
            padding: 0
            wrapMode: TextEdit.Wrap
            font: Style.mediumTextStyle.font
            color: Style.colorAccent
            selectionColor: Style.colorPrimary
            selectByMouse: true
            Material.accent: Style.colorAccent
            // Tab moves on instead of typing a tab; Return starts a new line.
            Keys.onTabPressed: event => {
                event.accepted = true;
                area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
            }
            Keys.onBacktabPressed: event => {
                event.accepted = true;
                area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
            }
            Accessible.role: Accessible.EditableText
            Accessible.multiLine: true
            Accessible.name: root.accessibleName
            Accessible.description: root.hint
            // Keep the line being typed in view.
            onCursorRectangleChanged: {
                const bottom = area.cursorRectangle.y + area.cursorRectangle.height;
                if (bottom > scroller.contentY + scroller.height)
                    scroller.contentY = bottom - scroller.height;
                else if (area.cursorRectangle.y < scroller.contentY)
                    scroller.contentY = area.cursorRectangle.y;
            }
        }
    }

    StyledText {
        objectName: "entryHint"
        x: Style.spacingSmall
        y: root.multiLine ? Style.spacingMedium : (root.height - height) / 2
        width: root.width - 2 * Style.spacingSmall
        visible: root.multiLine ? area.length === 0 && area.preeditText.length === 0
                                : line.length === 0 && line.preeditText.length === 0
        textStyle: Style.hintTextStyle
        elide: Text.ElideRight
        text: root.hint
    }

    // Shown only while the entry was reached from the keyboard.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -Style.focusRingWidth
        readonly property int reason: root.multiLine ? area.focusReason : line.focusReason
        visible: root.editor.activeFocus && (reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason)
        color: "transparent"
        radius: root.radius + Style.focusRingWidth
        border.width: Style.focusRingWidth
        border.color: Style.focusRingColor
    }

    // A tap anywhere in the frame puts the cursor in the entry.
    TapHandler {
        onTapped: root.editor.forceActiveFocus(Qt.MouseFocusReason)
    }
}
