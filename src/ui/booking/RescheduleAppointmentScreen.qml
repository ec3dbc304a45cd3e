pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Rescheduling: the booking form with the appointment's specialist as a fixed row.
BookingForm {
    id: root
    objectName: "RescheduleAppointmentScreen"

    readonly property BookingFormController controller: BookingFormController {}

    form: root.controller
    title: qsTr("Reschedule Appointment")
    specialistHeading: qsTr("Hair Specialist")
    actionLabel: qsTr("Reschedule")
    onActionClicked: root.pushPage("PaymentScreen", {}, RouteKind.SlideRight)

    specialistSection: Item {
        id: row
        objectName: "rescheduleSpecialist"
        height: 86

        PictureFrame {
            id: frame
            width: 86
            height: 86
            frameWidth: 3
            frameColor: Style.colorAccent
            source: "qrc:/assets/images/extra/hair_cut_a.jpg"
            description: "Nils Varrow"
        }
        Column {
            anchors.left: frame.right
            anchors.leftMargin: Style.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.spacingTiny

            StyledText {
                objectName: "specialistName"
                textStyle: Style.boldTextStyle
                textColor: Style.colorAccent
                text: "Nils Varrow"
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            StarRating {
                rating: 4.0
                starSize: 18
                starColor: Style.colorAccent
            }
            StyledText {
                objectName: "specialistFees"
                textStyle: Style.smallBoldTextStyle
                textColor: Style.colorAccent
                text: "$ " + "50"
                maximumLineCount: 1
            }
        }
        BookingTap {
            anchors.fill: parent
            radius: Style.radiusLarge
            washColor: "#14000000"
            accessibleName: "Nils Varrow"
            onTapped: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)
        }
    }
}
