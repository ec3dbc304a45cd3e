pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvane

// The current card's pop-up menu: a pink box with a pink outline and two white items.
// It reports the value of the item chosen; closing it without a choice reports nothing.
T.Menu {
    id: root

    signal chosen(int value)

    // Up and Down move between the items, Return chooses, Escape or a tap outside closes.
    focus: true
    padding: 3
    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    delegate: MenuEntry {}

    contentItem: ListView {
        // Holds the menu's focus so that back (Escape) closes the menu before it can reach
        // the app's back shortcut and pop the page.
        focus: true
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
        implicitHeight: contentHeight
        implicitWidth: 160
        model: root.contentModel
        interactive: false
        clip: true
        currentIndex: root.currentIndex
    }

    background: Item {
        implicitWidth: 160
        // Raised high above the card: a soft shadow under the box.
        Rectangle {
            x: 2
            y: 6
            width: parent.width
            height: parent.height
            radius: Style.radiusLarge
            color: "#30000000"
        }
        Rectangle {
            x: 1
            y: 3
            width: parent.width
            height: parent.height
            radius: Style.radiusLarge
            color: "#20000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: Style.radiusLarge
            color: Style.colorPrimary
            border.width: 3
            border.color: Style.colorPrimary
        }
    }

    MenuEntry {
        objectName: "menuReschedule"
        text: qsTr("Reschedule")
        onTriggered: root.chosen(1)
    }
    MenuEntry {
        objectName: "menuCancel"
        text: qsTr("Cancel")
        onTriggered: root.chosen(2)
    }

    component MenuEntry: T.MenuItem {
        id: entry

        implicitWidth: 160
        implicitHeight: 48
        leftPadding: Style.spacingLarge
        rightPadding: Style.spacingLarge
        Accessible.role: Accessible.MenuItem
        Accessible.name: entry.text

        contentItem: StyledText {
            textStyle: Style.boldTextStyle
            textColor: Style.white
            text: entry.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: Style.radiusMedium
            color: entry.down ? "#33000000" : (entry.highlighted ? "#22000000" : "transparent")
        }
    }
}
