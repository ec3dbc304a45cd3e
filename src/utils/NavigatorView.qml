pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Lays out the navigator's pages bottom to top; pages under a sheet stay visible.
Item {
    id: root

    required property Navigator navigator

    Repeater {
        model: root.navigator
        delegate: RouteHost {
            width: root.width
            height: root.height
            navigator: root.navigator
        }
    }
}
