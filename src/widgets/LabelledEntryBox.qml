import QtQuick
import QtQuick.Controls.Material
import Orvane.Shared

// A labelled form field: the label, then a white box with a thin pink frame holding one
// line of entry. Nothing reads what is typed.
Column {
    id: root

    property string label
    property string hint
    property bool password: false
    // An inert decoration at the end of the box (the password eye).
    property string trailingIcon
    property real spaceBelow: 0
    // The label's inset and the box's margin from each side.
    property real labelInset: Style.pageMarginWide
    property real boxMargin: Style.pageMargin
    readonly property alias entry: field

    // Return in the entry.
    signal accepted

    width: parent ? parent.width : 0
    spacing: Style.spacingLarge
    bottomPadding: root.spaceBelow

    LabelTextWidget {
        text: root.label
        leftInset: root.labelInset
    }

    Rectangle {
        id: box
        x: root.boxMargin
        width: root.width - 2 * root.boxMargin
        height: field.implicitHeight + 2 * Style.spacingTiny
        color: Style.white
        border.width: 1
        border.color: Style.colorPrimary
        radius: 10

        TextField {
            id: field
            objectName: "entry_" + root.label
            x: Style.spacingLarge
            y: Style.spacingTiny
            width: parent.width - 2 * Style.spacingLarge - (root.trailingIcon.length > 0 ? 32 : 0)
            background: null
            padding: 0
            topPadding: 10
            bottomPadding: 10
            echoMode: root.password ? TextInput.Password : TextInput.Normal
            color: Style.colorAccent
            font: Style.mediumTextStyle.font
            selectByMouse: true
            Material.accent: Style.colorAccent
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            Accessible.description: root.hint
            // When a screen reader starts, the field template marks a password entry as such on
            // its accessible face, which then hides its name, and replaces the description with
            // its (unused) placeholder. Both are put back; the entry still reports a password
            // entry from its echo mode.
            Accessible.onPasswordEditChanged: if (field.Accessible.passwordEdit) field.Accessible.passwordEdit = false
            Accessible.onDescriptionChanged: if (field.Accessible.description !== root.hint) field.Accessible.description = Qt.binding(() => root.hint)
            onAccepted: root.accepted()
        }

        // Shown only while the entry was reached from the keyboard.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -Style.focusRingWidth
            visible: field.activeFocus
                     && (field.focusReason === Qt.TabFocusReason || field.focusReason === Qt.BacktabFocusReason)
            color: "transparent"
            radius: box.radius + Style.focusRingWidth
            border.width: Style.focusRingWidth
            border.color: Style.focusRingColor
        }

        // The hint in its own style (the entry's font is the typed text's).
        StyledText {
            objectName: "hint_" + root.label
            visible: field.length === 0 && field.preeditText.length === 0
            x: field.x
            anchors.verticalCenter: field.verticalCenter
            textStyle: Style.hintTextStyle
            text: root.hint
        }

        AppIcon {
            visible: root.trailingIcon.length > 0
            name: root.trailingIcon
            size: 24
            color: Style.withOpacity(Style.grey, 0.5)
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
