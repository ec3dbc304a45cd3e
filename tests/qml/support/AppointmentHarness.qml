import QtQuick
import Orvane

// A navigation stack with the app's back shortcut, for the appointment screens.
Item {
    id: root

    readonly property Navigator navigator: nav
    property int backs: 0

    width: 450
    height: 900

    // As the app root does: back (Escape) pops, whatever has focus.
    Shortcut {
        sequences: ["Esc"]
        context: Qt.WindowShortcut
        onActivated: {
            root.backs += 1;
            nav.back();
        }
    }

    Navigator {
        screenModule: "Orvane"
        id: nav
    }

    NavigatorView {
        anchors.fill: parent
        navigator: nav
    }
}
