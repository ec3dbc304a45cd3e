pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Free text of up to five lines in a pink frame; nothing reads what is typed.
Rectangle {
    id: root

    readonly property alias text: field.text
    readonly property int maxLines: 5

    implicitHeight: Math.max(field.lineHeight, Math.min(field.contentHeight, field.lineHeight * root.maxLines)) + 32
    color: "transparent"
    radius: Style.radiusLarge
    border.width: 2
    border.color: Style.colorPrimary

    Flickable {
        id: scroller
        x: Style.spacingMedium
        y: Style.spacingLarge
        width: root.width - Style.spacingXXLarge
        height: root.height - Style.spacingHuge
        contentWidth: scroller.width
        contentHeight: field.contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: field.contentHeight > scroller.height

        TextEdit {
            id: field

            // One line as the field lays it out, so that five of them show whole lines.
            readonly property real lineHeight: field.lineCount > 0 ? field.contentHeight / field.lineCount : metrics.height

            objectName: "commentField"
            width: scroller.width
            wrapMode: TextEdit.Wrap
            font.family: Style.fontFamilyFor(Style.mediumTextStyle.weight)
            font.pixelSize: Style.mediumTextStyle.size
            font.weight: Style.mediumTextStyle.weight
            color: Style.colorAccent
            selectionColor: Style.colorPrimary
            activeFocusOnTab: true
            // Tab moves on to the next control instead of typing a tab.
            Keys.onTabPressed: event => {
                event.accepted = true;
                field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
            }
            Keys.onBacktabPressed: event => {
                event.accepted = true;
                field.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Comment")
            Accessible.description: hint.text
            cursorDelegate: Rectangle {
                width: 2
                color: Style.colorAccent
                visible: field.activeFocus
            }
            onCursorRectangleChanged: {
                if (field.cursorRectangle.y + field.cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = field.cursorRectangle.y + field.cursorRectangle.height - scroller.height;
                else if (field.cursorRectangle.y < scroller.contentY)
                    scroller.contentY = field.cursorRectangle.y;
            }

            FontMetrics {
                id: metrics
                font: field.font
            }

            StyledText {
                id: hint
                objectName: "commentHint"
                textStyle: Style.hintTextStyle
                text: qsTr("Enter Your Comment Here")
                visible: field.text.length === 0 && !field.preeditText
            }
        }
    }

    // A tap anywhere in the frame puts the cursor in the field.
    MouseArea {
        anchors.fill: parent
        z: -1
        onClicked: field.forceActiveFocus(Qt.MouseFocusReason)
    }
}
