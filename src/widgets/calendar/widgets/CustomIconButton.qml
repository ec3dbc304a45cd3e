import QtQuick
import QtQuick.Templates as T
import Orvane.Shared

// A chevron button of the calendar header: the icon inside its padding, a round splash when
// pressed, and a margin on the left and right outside the tappable circle.
Item {
    id: root

    property string iconName
    property real iconSize: HeaderStyle.chevronSize
    property color iconColor: HeaderStyle.chevronColor
    property real padding: HeaderStyle.chevronPadding
    property real margin: HeaderStyle.chevronMargin
    property string accessibleName

    signal clicked

    implicitWidth: button.implicitWidth + 2 * root.margin
    implicitHeight: button.implicitHeight

    T.AbstractButton {
        id: button

        x: root.margin
        padding: root.padding
        implicitWidth: root.iconSize + 2 * root.padding
        implicitHeight: root.iconSize + 2 * root.padding
        Accessible.name: root.accessibleName
        onClicked: root.clicked()

        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: button.clicked()

        // A press dragged past the drag distance is not a tap.
        TapGuard {
            target: button
        }

        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: Math.min(width, height) / 2
                color: Style.colorPrimary
                opacity: button.down ? 0.16 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 150
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: Math.min(width, height) / 2
                color: "transparent"
                border.width: 2
                border.color: Style.colorAccent
                visible: button.visualFocus
            }
        }

        contentItem: AppIcon {
            name: root.iconName
            size: root.iconSize
            color: root.iconColor
        }
    }
}
