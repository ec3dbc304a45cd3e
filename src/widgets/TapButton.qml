import QtQuick
import QtQuick.Templates as T
import Orvane.Shared

// The base of everything a person taps: it takes keyboard focus (Tab), shows a ring while
// it has it, Space and Return press it, and assistive tools see a named button.
// Put the visible parts in contentItem/background, or as plain children.
// Switches and check boxes set `checkable` and show `on`, the state their screen keeps: a tap
// only reports, so the template's own flip of `checked` is put back to `on` at once. Assistive
// tools then hear a check box and its state (the template decides the role from `checkable`).
T.AbstractButton {
    id: root

    // Corner radius of the focus ring; match the button's own shape.
    property real focusRingRadius: 0
    property bool on: false

    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    checked: root.on
    onToggled: root.checked = Qt.binding(() => root.on)
    // What the template reports once a screen reader runs, said from the start too.
    Accessible.role: root.checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: root.text
    Accessible.checkable: root.checkable
    Accessible.checked: root.checked

    // Space is handled by the template itself; Return and Enter press too.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // A press dragged past the drag distance is not a tap.
    TapGuard {
        target: root
    }

    FocusRing {
        control: root
        cornerRadius: root.focusRingRadius
    }
}
