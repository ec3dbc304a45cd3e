import QtQuick
import Orvane

// Asks whether to cancel an appointment. Both answers only close it: nothing is cancelled.
ConfirmDialog {
    id: root
    objectName: "cancelDialog"

    title: qsTr("Cancel Appointment!")
    message: qsTr("Are you sure you want to cancel this appointment!")
    negativeText: qsTr("No")
    positiveText: qsTr("Yes")
    negativeWidth: 60
    positiveWidth: 80
}
