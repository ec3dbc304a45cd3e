pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type property

// The week-strip calendar that screens place: a header line with the month and two chevrons
// over the week pager. The screen gives the range, the day whose week to show and the selected
// day, and hears about picked days and turned pages. Its height is bound to its parts' heights
// rather than laid out by a Column: in Qt 6.4 a layout whose item changes its implicit size while
// being polished never gives that item a width that arrives later.
Item {
    id: root

    required property date earliestDay
    required property date latestDay
    required property date focusedDay
    // The day drawn as selected; leave unset for none.
    property date selectedDay
    // The calendar's own focused day: the header's month follows it.
    readonly property date currentFocusedDay: calendarState.currentFocusedLocal

    // The screen redrew: the calendar takes its focused day and today again.
    function rebuild() {
        calendarState.rebuildWith(root.focusedDay);
    }

    // Days given and reported are JavaScript dates standing for their local date.
    // A day that is not disabled was tapped; it is also the new focused day.
    signal dayPicked(date selectedDay, date focusedDay)
    // The user turned to another week; `focusedDay` is the day focused on it.
    signal pageTurned(date focusedDay)

    TableCalendarController {
        id: calendarState

        earliestInput: root.earliestDay
        latestInput: root.latestDay
        focusedInput: root.focusedDay
        selectedInput: root.selectedDay
        onLocalDayPicked: (selectedDay, focusedDay) => root.dayPicked(selectedDay, focusedDay)
        onLocalPageTurned: focusedDay => root.pageTurned(focusedDay)
    }

    implicitHeight: header.implicitHeight + body.implicitHeight

    Item {
        anchors.fill: parent

        CalendarHeader {
            id: header
            width: root.width
            height: header.implicitHeight
            focusedDay: calendarState.currentFocusedDay
            onLeftChevronTapped: calendarState._onLeftChevronTap()
            onRightChevronTapped: calendarState._onRightChevronTap()
        }

        TableCalendarBase {
            id: body
            y: header.height
            width: root.width
            height: body.implicitHeight
            earliestDay: calendarState.earliestDay
            latestDay: calendarState.latestDay
            focusedDay: calendarState.currentFocusedDay
            weekdayBuilder: weekdayName
            dayBuilder: dayCell
            onPageTurned: focusedDay => calendarState._onPageTurned(focusedDay)
            onControllerReady: controller => calendarState.pageController = controller
            onVerticalSwipe: direction => calendarState._swipeCalendarFormat(direction)
        }
    }

    Component {
        id: weekdayName

        Text {
            id: weekday

            required property date day
            required property real cellWidth
            required property real cellHeight

            width: weekday.cellWidth
            height: weekday.cellHeight
            text: CalendarFormatter.weekdayShort(weekday.day)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: DaysOfWeekStyle.font
            color: calendarState._isWeekend(weekday.day) ? DaysOfWeekStyle.weekendColor : DaysOfWeekStyle.weekdayColor
            Accessible.ignored: true
        }
    }

    Component {
        id: dayCell

        MouseArea {
            id: cell

            required property date day
            required property date focusedDay
            required property real cellWidth
            required property real cellHeight

            objectName: "calendarDay"
            width: cell.cellWidth
            height: cell.cellHeight
            Accessible.role: Accessible.Button
            Accessible.name: content.accessibleLabel
            Accessible.onPressAction: calendarState._onDayTapped(cell.day)
            // Days that can be picked are in the Tab order; Space and Return pick them.
            activeFocusOnTab: !flags.disabled
            Keys.onSpacePressed: calendarState._onDayTapped(cell.day)
            Keys.onReturnPressed: calendarState._onDayTapped(cell.day)
            Keys.onEnterPressed: calendarState._onDayTapped(cell.day)
            onClicked: calendarState._onDayTapped(cell.day)
            onPressAndHold: calendarState._onDayLongPressed(cell.day)

            // A press dragged past the drag distance is not a tap.
            TapGuard {
                target: cell
            }

            DayCellFlags {
                id: flags

                calendar: calendarState
                day: cell.day
                focusedDay: cell.focusedDay
            }

            CellContent {
                id: content

                anchors.fill: parent
                day: cell.day
                focusedDay: cell.focusedDay
                today: flags.today
                selected: flags.selected
                disabled: flags.disabled
                weekend: flags.weekend
                outside: flags.outside
            }

            Rectangle {
                objectName: "dayFocusRing"
                anchors.centerIn: parent
                width: Math.min(cell.width, cell.height) - 4
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Style.colorAccent
                visible: cell.activeFocus
            }
        }
    }
}
