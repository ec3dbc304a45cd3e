import QtQuick
import QtQuick.Layouts
import Orvane.Shared

// The header line: left chevron, the month of the focused day, right chevron.
Item {
    id: root

    required property date focusedDay

    signal leftChevronTapped
    signal rightChevronTapped
    signal titleTapped
    signal titleLongPressed

    implicitHeight: row.implicitHeight + 2 * HeaderStyle.headerPaddingVertical

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.topMargin: HeaderStyle.headerPaddingVertical
        anchors.bottomMargin: HeaderStyle.headerPaddingVertical
        anchors.leftMargin: HeaderStyle.headerPaddingHorizontal
        anchors.rightMargin: HeaderStyle.headerPaddingHorizontal
        spacing: 0

        CustomIconButton {
            objectName: "calendarLeftChevron"
            iconName: HeaderStyle.leftChevronIcon
            accessibleName: qsTr("Previous week")
            onClicked: root.leftChevronTapped()
        }

        StyledText {
            objectName: "calendarHeaderTitle"
            Layout.fillWidth: true
            text: CalendarFormatter.monthYear(root.focusedDay)
            textStyle: Style.boldTextStyle
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text

            MouseArea {
                id: titleArea
                anchors.fill: parent
                onClicked: root.titleTapped()
                onPressAndHold: root.titleLongPressed()

                // A press dragged past the drag distance is not a tap.
                TapGuard {
                    target: titleArea
                }
            }
        }

        CustomIconButton {
            objectName: "calendarRightChevron"
            iconName: HeaderStyle.rightChevronIcon
            accessibleName: qsTr("Next week")
            onClicked: root.rightChevronTapped()
        }
    }
}
