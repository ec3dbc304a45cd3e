pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The form that booking and rescheduling share: the date, the slots, a specialist section
// given by the screen, the comment box and the main action, on the standard page.
ScaffoldPage {
    id: root

    required property BookingFormController form
    required property string specialistHeading
    required property string actionLabel
    // The specialist strip or row, placed under its heading.
    required property Item specialistSection
    readonly property real innerWidth: root.width - 2 * Style.pageMargin

    signal actionClicked

    leftPadding: Style.pageMargin
    rightPadding: Style.pageMargin
    topPadding: Style.spacingLarge
    bottomPadding: Style.spacingSmall

    BookingHeading {
        text: qsTr("Select The Date")
    }
    TableCalendar {
        id: calendar
        objectName: "bookingCalendar"
        width: root.innerWidth
        earliestDay: root.form.kFirstDay
        latestDay: root.form.kLastDay
        focusedDay: root.form.focusedDay
        selectedDay: root.form.selectedDay
        onDayPicked: (picked, focused) => root.form.onDayPicked(picked, focused)
        onPageTurned: focused => root.form.onPageTurned(focused)
    }
    BookingHeading {
        topPadding: Style.spacingLarge
        bottomPadding: Style.spacingLarge
        text: qsTr("Select Available Slot")
    }
    TimeSlotGrid {
        width: root.innerWidth
        form: root.form
    }
    BookingHeading {
        topPadding: Style.spacingLarge
        bottomPadding: Style.spacingMedium + Style.spacingSmall
        text: root.specialistHeading
    }
    Item {
        id: specialistSlot
        width: root.innerWidth
        height: root.specialistSection ? root.specialistSection.height : 0
    }
    BookingHeading {
        topPadding: Style.spacingLarge
        bottomPadding: Style.spacingMedium + Style.spacingSmall
        text: qsTr("Comment")
    }
    Item {
        width: root.innerWidth
        height: comment.height

        CommentBox {
            id: comment
            x: Style.spacingSmall
            width: parent.width - 2 * Style.spacingSmall
        }
    }
    // 32 above the button and 16 of free space around it.
    Item {
        width: root.innerWidth
        height: action.height + Style.spacingHuge + 2 * Style.spacingLarge

        PulsingButton {
            id: action
            objectName: "formAction"
            x: Style.spacingLarge
            y: Style.spacingHuge + Style.spacingLarge
            width: parent.width - 2 * Style.spacingLarge
            text: root.actionLabel
            onClicked: root.actionClicked()
        }
    }

    Binding { target: root.specialistSection; property: "parent"; value: specialistSlot }
    Binding { target: root.specialistSection; property: "width"; value: specialistSlot.width }

    // Every redraw of the form hands the calendar its inputs again.
    Connections {
        target: root.form
        function onRebuilt() {
            calendar.rebuild();
        }
    }
}
