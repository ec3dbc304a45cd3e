pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Six boxes over one hidden entry that takes digits only, at most six. The boxes show the
// digits; a tap on them brings the focus back to the entry.
Item {
    id: root

    readonly property CodeEntryController controller: CodeEntryController {}
    readonly property alias input: input
    readonly property real boxWidth: 55
    readonly property real boxHeight: 64
    readonly property real boxGap: 2 * Style.spacingTiny

    // Return in the entry.
    signal accepted

    function takeFocus() {
        input.forceActiveFocus();
        // Qt 6.4's type information types Qt.inputMethod as a plain QObject.
        // qmllint disable
        Qt.inputMethod.show();
        // qmllint enable
    }

    implicitWidth: root.controller.length * root.boxWidth + (root.controller.length - 1) * root.boxGap
    implicitHeight: root.boxHeight

    // Behind the boxes; its text is never seen.
    TextInput {
        id: input
        objectName: "codeInput"
        anchors.centerIn: parent
        width: root.implicitWidth - 2 * root.boxGap
        height: root.boxHeight
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        selectByMouse: false
        cursorDelegate: Item {}
        activeFocusOnTab: true
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Verification code")
        // Whatever arrives (keys, paste, input method), only the digits it may hold stay.
        onTextChanged: input.text = root.controller.accept(input.text)
        // The caret stays after the last digit and nothing is ever selected, so digits are
        // only added at the end (a seventh is refused) and taken off the end.
        onCursorPositionChanged: if (input.cursorPosition !== input.length) input.cursorPosition = input.length
        onSelectedTextChanged: if (input.selectedText.length > 0) input.deselect()
        onAccepted: root.accepted()
    }

    Connections {
        target: root.controller
        // The sixth digit closes the keyboard.
        function onCompleted() {
            input.focus = false;
            // qmllint disable
            Qt.inputMethod.hide();
            // qmllint enable
        }
    }

    TapButton {
        objectName: "codeBoxes"
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        text: qsTr("Verification code")
        onClicked: root.takeFocus()

        Row {
            spacing: root.boxGap

            Repeater {
                model: root.controller.length

                Rectangle {
                    id: box
                    objectName: "codeBox" + box.index

                    required property int index
                    readonly property string digit: root.controller.code.charAt(box.index)
                    readonly property int look: root.controller.boxLook(box.index, root.controller.code.length,
                                                                        input.activeFocus)

                    width: root.boxWidth
                    height: root.boxHeight
                    radius: Style.radiusLarge
                    border.width: 2
                    border.color: box.look === CodeEntryController.Blank ? Style.colorAccent : Style.colorPrimary
                    color: box.look === CodeEntryController.Blank ? Style.white : Style.colorPrimary

                    StyledText {
                        id: digitText
                        objectName: "codeDigit"
                        anchors.centerIn: parent
                        fontSize: 22
                        textColor: Style.white
                        text: box.digit
                    }

                    // Each new digit scales in.
                    NumberAnimation {
                        id: scaleIn
                        target: digitText
                        property: "scale"
                        from: 0
                        to: 1
                        duration: 300
                    }
                    onDigitChanged: if (box.digit.length > 0) scaleIn.restart()
                }
            }
        }
    }
}
