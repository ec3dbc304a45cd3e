pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The form that booking and rescheduling share: app bar, the date, the slots, a specialist
// section given by the screen, the comment box and the main action.
Item {
    id: root

    required property AppPage page
    required property BookingFormController form
    required property string title
    required property string specialistHeading
    required property string actionLabel
    // The specialist strip or row, placed under its heading.
    required property Component specialistSection

    signal actionClicked

    StandardAppBar {
        id: appBar
        width: root.width
        title: root.title
        page: root.page
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: root.bottom
        width: root.width
        clip: true

        StandardBackdrop {}

        Flickable {
            id: scroller
            objectName: "formPage"
            anchors.fill: parent
            contentWidth: scroller.width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column
                x: 16
                width: scroller.width - 32
                topPadding: 8 + 8
                bottomPadding: 8

                BookingHeading {
                    text: qsTr("Select The Date")
                }
                TableCalendar {
                    id: calendar
                    objectName: "bookingCalendar"
                    width: column.width
                    earliestDay: root.form.kFirstDay
                    latestDay: root.form.kLastDay
                    focusedDay: root.form.focusedDay
                    selectedDay: root.form.selectedDay
                    onDayPicked: (picked, focused) => root.form.onDayPicked(picked, focused)
                    onPageTurned: focused => root.form.onPageTurned(focused)
                }
                Item { width: 1; height: 16 }
                BookingHeading {
                    text: qsTr("Select Available Slot")
                }
                Item { width: 1; height: 16 }
                TimeSlotGrid {
                    width: column.width
                    form: root.form
                }
                Item { width: 1; height: 16 }
                BookingHeading {
                    text: root.specialistHeading
                }
                Item { width: 1; height: 12 + 8 }
                Loader {
                    width: column.width
                    sourceComponent: root.specialistSection
                }
                Item { width: 1; height: 16 }
                BookingHeading {
                    text: qsTr("Comment")
                }
                Item { width: 1; height: 12 + 8 }
                CommentBox {
                    x: 8
                    width: column.width - 16
                }
                Item { width: 1; height: 32 + 16 }
                PulsingButton {
                    objectName: "formAction"
                    x: 16
                    width: column.width - 32
                    text: root.actionLabel
                    onClicked: root.actionClicked()
                }
                Item { width: 1; height: 16 }
            }
        }
    }

    // Every redraw of the form hands the calendar its inputs again.
    Connections {
        target: root.form
        function onRebuilt() {
            calendar.rebuild();
        }
    }
}
