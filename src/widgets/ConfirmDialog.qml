pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// The confirmation dialog every page shares: a white surface in a square colorPrimary frame,
// a title, a message and two flat buttons, the negative one first. Each button closes it,
// and so do a tap on the dimmed page around it and back (Escape).
// Declare it inside the page that opens it; it covers that page while open.
FocusScope {
    id: root

    property string title
    property string message
    property string negativeText
    property string positiveText
    property real negativeWidth: 60
    property real positiveWidth: 80
    readonly property bool opened: root.visible

    signal negativeClicked
    signal positiveClicked

    // While open it is a modal layer: it holds the keyboard (Tab cycles inside, back closes
    // it), and focus goes back to its opener when it closes.
    function open() {
        root.visible = true;
        KeyboardFocus.openLayer(root, root, negativeButton);
    }

    function close() {
        if (!root.visible)
            return;
        root.visible = false;
        KeyboardFocus.closeLayer(root);
    }

    anchors.fill: parent
    visible: false
    z: 900

    // Heard as a dialog: its title says what it asks, its message is the description.
    Accessible.role: Accessible.Dialog
    Accessible.name: root.title
    Accessible.description: root.message

    // Back closes the dialog before it may pop the page.
    Keys.onShortcutOverride: event => event.accepted = root.visible && (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
    Keys.onEscapePressed: root.close()
    Keys.onBackPressed: root.close()

    // The barrier: the page dims, and a tap on it only closes the dialog.
    Rectangle {
        objectName: "dialogBarrier"
        anchors.fill: parent
        color: "#8A000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
            onWheel: wheel => wheel.accepted = true
        }
    }

    // The raised surface's soft shadow: faint layers, each a pixel wider and rounder, so the
    // shade fades out over 12 pixels around a frame moved 6 down. Drawn the same on every
    // renderer, the software one included.
    Item {
        id: shadow
        objectName: "dialogShadow"
        x: surface.x
        y: surface.y + 6
        width: surface.width
        height: surface.height

        Repeater {
            model: 12

            Rectangle {
                required property int index
                readonly property int grow: index + 1
                x: -grow
                y: -grow
                width: shadow.width + 2 * grow
                height: shadow.height + 2 * grow
                radius: grow
                color: Qt.rgba(0, 0, 0, 0.025)
            }
        }
    }

    Rectangle {
        id: surface
        objectName: "dialogSurface"
        // As wide as its widest line, between 280 and the page less 40 on each side.
        width: Math.min(Math.max(280, content.implicitWidth + 2 * Style.spacingXXLarge), root.width - 80)
        height: actions.y + actions.height + Style.spacingSmall
        anchors.centerIn: parent
        color: Style.white
        border.width: 5
        border.color: Style.colorPrimary

        // Taps on the surface stay with the dialog.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: content
            x: Style.spacingXXLarge
            y: Style.spacingXXLarge
            width: surface.width - 2 * Style.spacingXXLarge
            spacing: Style.spacingXLarge
            readonly property real implicitWidth: Math.max(titleText.implicitWidth, messageText.implicitWidth)

            StyledText {
                id: titleText
                objectName: "dialogTitle"
                width: content.width
                textStyle: Style.boldLargeTextStyle
                fontSize: 20
                wrapMode: Text.Wrap
                text: root.title
                Accessible.ignored: true // the dialog's name
            }

            StyledText {
                id: messageText
                objectName: "dialogMessage"
                width: content.width
                textStyle: Style.mediumTextStyle
                wrapMode: Text.Wrap
                text: root.message
                Accessible.ignored: true // the dialog's description
            }
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingSmall
            y: content.y + content.height + Style.spacingXXLarge
            spacing: Style.spacingSmall

            DialogButton {
                id: negativeButton
                objectName: "dialogNegative"
                width: root.negativeWidth
                text: root.negativeText
                onClicked: {
                    root.close();
                    root.negativeClicked();
                }
            }

            DialogButton {
                objectName: "dialogPositive"
                width: root.positiveWidth
                text: root.positiveText
                onClicked: {
                    root.close();
                    root.positiveClicked();
                }
            }
        }
    }

    component DialogButton: TapButton {
        id: button
        height: 36
        background: Rectangle {
            color: button.pressed ? Style.withAlpha(Style.colorPrimary, 40)
                 : button.hovered ? Style.withAlpha(Style.colorPrimary, 20) : "transparent"
        }
        contentItem: StyledText {
            textStyle: Style.boldTextStyle
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: button.text
        }
    }
}
