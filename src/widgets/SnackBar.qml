import QtQuick
import Orvane.Shared

// A page's snack bar: its messages, one at a time, on a colorPrimary strip along the
// page's bottom edge. It rises in while a message shows and sinks away between messages.
Item {
    id: root

    readonly property SnackQueue queue: SnackQueue {}
    readonly property alias text: label.text
    readonly property bool showing: root.queue.showing

    function show(message: string) {
        root.queue.enqueue(message);
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: bar.height
    clip: true
    // Over the page, under its dialogs.
    z: 800

    Rectangle {
        id: bar
        objectName: "snackSurface"
        width: root.width
        height: Math.max(48, label.implicitHeight + 2 * 14)
        y: root.queue.showing ? 0 : bar.height
        // A control the keyboard reaches is kept clear of it.
        Component.onCompleted: KeyboardFocus.addCover(bar)
        visible: bar.y < bar.height
        color: Style.colorPrimary

        Behavior on y {
            NumberAnimation { duration: root.queue.exitMs; easing.type: Easing.OutCubic }
        }

        StyledText {
            id: label
            x: Style.pageMargin
            width: bar.width - 2 * Style.pageMargin
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Style.mediumTextStyle
            textColor: Style.white
            wrapMode: Text.Wrap
            text: root.queue.text
            Accessible.role: Accessible.AlertMessage
            Accessible.name: label.text
        }

        // A tap sends the message away early, as on a phone; it never reaches what is under.
        MouseArea {
            objectName: "snackTapArea"
            anchors.fill: parent
            onClicked: root.queue.dismiss()
        }
    }
}
