import QtQuick
import Orvane

// A navigation stack with the app's back shortcut, for the review page and its sheet.
Item {
    id: root

    readonly property Navigator navigator: nav

    width: 450
    height: 900

    // As the app root does: back (Escape) pops, whatever has focus.
    Shortcut {
        sequences: ["Esc"]
        context: Qt.WindowShortcut
        onActivated: nav.back()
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
