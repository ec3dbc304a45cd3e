import QtQuick
import Orvane

// The booking did not go through: picture, title and where to get help.
AppPage {
    id: root
    pageTitle: qsTr("Appointment Booking")
    objectName: "AppointmentFailureScreen"

    BookingResult {
        anchors.fill: parent
        page: root
        picture: "qrc:/assets/failure.png"
        pictureName: qsTr("Booking failed")
        heading: qsTr("Appointment Booking \nFailed!")
        firstMessage: qsTr("Your appointment isn't book due to some reason. ")
        secondMessage: qsTr("Please connect with our support team for more information. ")
    }
}
