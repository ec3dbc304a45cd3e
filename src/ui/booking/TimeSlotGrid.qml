pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The nine time slots, each twice as wide as high, three to a row (eight on a desktop).
Grid {
    id: root

    required property BookingFormController form
    readonly property bool desktop: Platform.isDesktop
    readonly property real cellWidth: root.width / root.columns

    objectName: "slotGrid"
    columns: root.desktop ? 8 : 3

    Repeater {
        model: root.form.slotCount

        Item {
            id: slot

            required property int index
            readonly property bool selected: slot.index === root.form.selectedSlot

            objectName: "timeSlot"
            width: root.cellWidth
            height: root.cellWidth / 2

            // Inset 4 left, 8 top, 8 right, 4 bottom.
            Rectangle {
                id: box
                x: Style.spacingTiny
                y: Style.spacingSmall
                width: slot.width - Style.spacingMedium
                height: slot.height - Style.spacingMedium
                radius: Style.radiusMedium
                border.width: 2
                border.color: Style.colorPrimary
                color: slot.selected ? Style.colorPrimary : "transparent"

                StyledText {
                    objectName: "slotLabel"
                    anchors.fill: parent
                    anchors.margins: Style.spacingTiny
                    textStyle: Style.boldTextStyle
                    textColor: slot.selected ? Style.white : Style.colorPrimary
                    text: qsTr("09:30 PM")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                BookingChoice {
                    anchors.fill: parent
                    radius: Style.radiusMedium
                    accessibleName: qsTr("09:30 PM, slot %1").arg(slot.index + 1)
                    on: slot.selected
                    onTapped: root.form.selectSlot(slot.index)
                }
            }
        }
    }
}
