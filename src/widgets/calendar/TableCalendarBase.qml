pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type property

// The calendar body: the week pager in a box of animated height, under a vertical-swipe detector.
Item {
    id: root

    objectName: "calendarBody"

    required property date earliestDay
    required property date latestDay
    required property date focusedDay
    required property Component weekdayBuilder
    required property Component dayBuilder
    // The height the body may take; infinite when nothing bounds it.
    property real maxHeight: Infinity
    readonly property TableCalendarBaseController baseState: base

    signal pageTurned(date focusedDay)
    signal controllerReady(CalendarPageController controller)
    signal verticalSwipe(int direction)

    implicitHeight: box.height

    TableCalendarBaseController {
        id: base

        earliestDay: root.earliestDay
        latestDay: root.latestDay
        focusedDay: root.focusedDay
        boundedHeight: root.maxHeight
        onPageTurned: focusedDay => root.pageTurned(focusedDay)
        onControllerReady: controller => root.controllerReady(controller)
    }

    Item {
        id: box

        objectName: "calendarBodyBox"
        width: root.width
        height: base.boxHeight
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: base.heightAnimationDuration
                easing.type: Easing.Linear
            }
        }

        // Watches vertical drags over the body; taps and horizontal drags go on to cells and pager.
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: active ? swipe.begin() : swipe.end()
            onTranslationChanged: if (active) swipe.update(translation.y)
        }

        CalendarCore {
            anchors.fill: parent
            core: base.core
            weekdayBuilder: root.weekdayBuilder
            dayBuilder: root.dayBuilder
        }
    }

    CalendarSwipeDetector {
        id: swipe

        onSwiped: direction => root.verticalSwipe(direction)
    }
}
