import QtQuick
import Orvane

// The booking form: a date, a time slot, a hair specialist and a comment, then "Book Now".
// Nothing chosen here is handed on.
BookingForm {
    id: root
    objectName: "BookAppointmentScreen"

    readonly property BookAppointmentController controller: booking
    readonly property bool desktop: Platform.isWindowsDesktop
    // The packaged document unless a test points elsewhere.
    property alias documentPath: booking.documentPath

    BookAppointmentController {
        id: booking
    }

    form: booking.form
    title: qsTr("Book Appointment")
    specialistHeading: qsTr("Choose Hair Specialist")
    actionLabel: qsTr("Book Now")
    specialistSection: strip
    onActionClicked: root.pushPage("PaymentScreen", {}, RouteKind.SlideRight)

    Component {
        id: strip

        ListView {
            id: list
            objectName: "specialistStrip"
            height: root.desktop ? 250 : 226
            orientation: ListView.Horizontal
            spacing: Style.spacingLarge
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: booking.specialists
            // Tab walks the cards; keep the focused card in view.
            keyNavigationEnabled: false

            delegate: BookingSpecialistCard {
                id: card

                required property int index

                objectName: "bookingSpecialist"
                width: ContextX.width * (root.desktop ? 0.15 : 0.25)
                selected: card.index === booking.selectedSpecialist
                onTapped: booking.selectSpecialist(card.index)
                onTapFocusedChanged: if (card.tapFocused) list.positionViewAtIndex(card.index, ListView.Contain)
            }
        }
    }

    Component.onCompleted: booking.dummyDataLoad()
}
