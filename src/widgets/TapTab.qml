import QtQuick
import QtQuick.Templates as T
import Orvane.Shared

// A tab of a tab bar, for assistive tools a page tab that is checked while its page shows.
// Focus, keys and ring as TapButton's; `on` is the tab its screen shows.
T.TabButton {
    id: root

    property real focusRingRadius: 0
    property bool on: false

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    checked: root.on
    onToggled: root.checked = Qt.binding(() => root.on)
    Accessible.name: root.text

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
