pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// The home shell's bottom bar: the selected item sits on a soft pink pill with its label,
// and a change of selection animates over the given duration.
Rectangle {
    id: root

    property list<BarItem> items
    property int animationDuration: 400
    property BarStyle barStyle: null
    // The bar keeps its own selection; it starts on the first item.
    property int selectedIndex: 0

    // Called after the bar has rebuilt with the tapped item selected.
    signal itemTapped(int index)

    color: Style.white
    // Tabs may run under it: a control the keyboard reaches is kept clear of it.
    Component.onCompleted: KeyboardFocus.addCover(root)
    implicitHeight: Style.spacingLarge * 2 + Style.spacingSmall * 2 + 28

    readonly property real itemsWidth: {
        let sum = 0;
        for (let i = 0; i < repeater.count; ++i) {
            const it = repeater.itemAt(i);
            if (it)
                sum += it.width;
        }
        return sum;
    }

    Row {
        id: row
        x: Style.spacingLarge
        y: Style.spacingLarge
        // First item at the left padding, last at the right, equal gaps between.
        spacing: repeater.count > 1 ? Math.max(0, (root.width - 2 * Style.spacingLarge - root.itemsWidth) / (repeater.count - 1)) : 0

        Repeater {
            id: repeater
            model: root.items

            delegate: Item {
                id: cell
                required property int index
                required property BarItem modelData
                readonly property bool selected: cell.index === root.selectedIndex

                objectName: "barItem" + cell.index
                width: pill.width
                height: pill.height

                Rectangle {
                    id: pill
                    width: content.width + 16
                    height: content.height + 16
                    radius: 30
                    color: cell.selected ? Style.withAlpha(cell.modelData.color, 38)
                                         : Style.withAlpha(cell.modelData.color, 0)
                    Behavior on color {
                        ColorAnimation { duration: root.animationDuration; easing.type: Easing.Linear }
                    }

                    Row {
                        id: content
                        x: Style.spacingSmall
                        y: Style.spacingSmall
                        spacing: Style.spacingSmall

                        Item {
                            width: Style.spacingSmall + 28
                            height: 28
                            AppIcon {
                                x: Style.spacingSmall
                                name: cell.modelData.icon
                                size: 28
                                color: cell.selected ? cell.modelData.color : Style.withAlpha(Style.grey, 128)
                            }
                        }

                        // The label's box animates its size, so the pill grows and shrinks smoothly.
                        Item {
                            id: labelBox
                            clip: true
                            height: 28
                            width: label.implicitWidth + Style.spacingSmall
                            Behavior on width {
                                NumberAnimation {
                                    duration: root.animationDuration
                                    easing.type: Easing.Bezier
                                    easing.bezierCurve: Curves.easeInOutBezier
                                }
                            }
                            StyledText {
                                id: label
                                objectName: "barLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                textStyle: Style.boldTextStyle
                                textColor: Style.colorPrimary
                                text: cell.selected ? cell.modelData.label : ""
                            }
                        }
                    }

                    // Touch splash: colorPrimary at alpha 128 while pressed, fading out on release.
                    Rectangle {
                        objectName: "barSplash"
                        anchors.fill: parent
                        radius: 20
                        color: Style.withAlpha(Style.colorPrimary, 128)
                        opacity: tap.pressed ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: tap.pressed ? 100 : 250 } }
                    }
                }

                TapTab {
                    id: tap
                    anchors.fill: parent
                    focusRingRadius: 30
                    text: cell.modelData.label
                    on: cell.selected
                    onClicked: {
                        root.selectedIndex = cell.index;
                        root.itemTapped(cell.index);
                    }
                }
            }
        }
    }
}
