pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The booking form: a date, a time slot, a hair specialist and a comment, then "Book Now".
// Nothing chosen here is handed on.
BookingForm {
    id: root
    objectName: "BookAppointmentScreen"

    readonly property BookAppointmentController controller: BookAppointmentController {}
    readonly property bool desktop: Platform.isDesktop

    form: root.controller.form
    title: qsTr("Book Appointment")
    specialistHeading: qsTr("Choose Hair Specialist")
    actionLabel: qsTr("Book Now")
    onActionClicked: root.pushPage("PaymentScreen", {}, RouteKind.SlideRight)

    specialistSection: ListView {
        id: list
        objectName: "specialistStrip"
        height: root.desktop ? 250 : 226
        orientation: ListView.Horizontal
        spacing: Style.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.specialists
        // Tab walks the cards; the focused card is kept in view.
        keyNavigationEnabled: false

        delegate: BookingSpecialistCard {
            id: card

            required property int index

            objectName: "bookingSpecialist"
            width: ContextX.width * (root.desktop ? 0.15 : 0.25)
            selected: card.index === root.controller.selectedSpecialist
            onTapped: root.controller.selectSpecialist(card.index)
            onTapFocusedChanged: if (card.tapFocused) list.positionViewAtIndex(card.index, ListView.Contain)
        }
    }

    Component.onCompleted: {
        root.controller.dummyDataLoad();
    }
}
