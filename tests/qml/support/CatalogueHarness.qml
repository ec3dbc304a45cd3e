import QtQuick
import Orvane

// A navigation stack for catalogue tests: push a screen, then find what it pushed.
Item {
    id: root

    readonly property Navigator navigator: nav

    width: 450
    height: 900

    Navigator {
        screenModule: "Orvane"
        id: nav
    }

    NavigatorView {
        anchors.fill: parent
        navigator: nav
    }
}
