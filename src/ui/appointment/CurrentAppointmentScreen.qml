pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Every upcoming appointment, as current cards built while they scroll into view.
ScaffoldPage {
    id: root
    objectName: "CurrentAppointmentScreen"

    // The number these cards' call icons dial.
    readonly property string phoneNumber: "0000000000"
    readonly property int cardCount: 15

    title: qsTr("Current Appointment")
    bodySideMargin: Style.pageMargin
    body: ListView {
        objectName: "currentList"
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        spacing: Style.spacingLarge
        model: root.cardCount
        delegate: CurrentAppointmentCard {
            width: ListView.view.width
            page: root
            phoneNumber: root.phoneNumber
        }
    }
}
