pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvane

// The current card's pop-up menu: a pink box with a pink outline and two white items.
// It reports the value of the item chosen; closing it without a choice reports nothing.
T.Menu {
    id: root

    signal chosen(int value)

    // Up and Down move between the items, Return chooses, Escape or a press outside closes.
    // Modal without a dim: a press outside only closes it, and the wheel does not scroll the
    // page under it. While open it is the top layer; focus goes back to the menu button.
    focus: true
    modal: true
    dim: false
    onAboutToShow: KeyboardFocus.openLayer(root, root.contentItem.parent, root.contentItem)
    onClosed: KeyboardFocus.closeLayer(root)
    padding: 3
    implicitWidth: Math.max(root.implicitBackgroundWidth + root.leftInset + root.rightInset,
                            root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset,
                             root.implicitContentHeight + root.topPadding + root.bottomPadding)
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    delegate: MenuEntry {}

    contentItem: ListView {
        focus: true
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
