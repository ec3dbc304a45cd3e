pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type property

// The week-strip calendar that screens place: a header line with the month and two chevrons
// over the week pager. The screen gives the range, the day whose week to show and the selected
// day, and hears about picked days and turned pages.
Column {
    id: root

    required property date earliestDay
    required property date latestDay
    required property date focusedDay
    // The day drawn as selected; leave unset for none.
    property date selectedDay
    // The calendar's own focused day: the header's month follows it.
    readonly property date currentFocusedDay: calendarState.currentFocusedDay

    // A day that is not disabled was tapped; it is also the new focused day.
    signal dayPicked(date selectedDay, date focusedDay)
    // The user turned to another week; `focusedDay` is the day focused on it.
    signal pageTurned(date focusedDay)

    TableCalendarController {
        id: calendarState

        earliestDay: root.earliestDay
        latestDay: root.latestDay
        focusedDay: root.focusedDay
        selectedDay: root.selectedDay
        onDayPicked: (selectedDay, focusedDay) => root.dayPicked(selectedDay, focusedDay)
        onPageTurned: focusedDay => root.pageTurned(focusedDay)
    }

    CalendarHeader {
        width: root.width
        focusedDay: calendarState.currentFocusedDay
        onLeftChevronTapped: calendarState._onLeftChevronTap()
        onRightChevronTapped: calendarState._onRightChevronTap()
    }

    TableCalendarBase {
        width: root.width
        earliestDay: calendarState.earliestDay
        latestDay: calendarState.latestDay
        focusedDay: calendarState.currentFocusedDay
        weekdayBuilder: weekdayName
        dayBuilder: dayCell
        onPageTurned: focusedDay => calendarState._onPageTurned(focusedDay)
        onControllerReady: controller => calendarState.pageController = controller
        onVerticalSwipe: direction => calendarState._swipeCalendarFormat(direction)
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
            onClicked: calendarState._onDayTapped(cell.day)
            onPressAndHold: calendarState._onDayLongPressed(cell.day)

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
        }
    }
}
