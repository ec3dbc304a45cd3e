import QtQuick
import Orvane

// The booking went through: picture, title, service id and a confetti shower that plays
// for as long as the screen is shown.
AppPage {
    id: root
    pageTitle: qsTr("Appointment Booking")
    objectName: "AppointmentSuccessScreen"

    readonly property ConfettiItem confetti: confetti

    BookingResult {
        id: result
        anchors.fill: parent
        page: root
        picture: "qrc:/assets/success.png"
        pictureName: qsTr("Booking confirmed")
        heading: qsTr("Appointment Booked \nSuccessfully!")
        firstMessage: qsTr("Our specialists will provide you service. Please be available on time.")
        secondMessage: qsTr("Your service id is ")
        secondValue: "H568695"
    }

    // Over everything, from the top centre of the body; it may fly past the sides.
    ConfettiItem {
        id: confetti
        objectName: "confetti"
        x: root.width / 2
        y: result.body.y
        z: 100
        floor: root.height - result.body.y
        running: root.visible
    }
}
