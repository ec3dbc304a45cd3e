pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Every earlier appointment, as past cards built while they scroll into view.
ScaffoldPage {
    id: root
    objectName: "PastAppointmentScreen"

    readonly property int cardCount: 3

    title: qsTr("Past Appointment")
    bodySideMargin: Style.pageMargin
    body: ListView {
        objectName: "pastList"
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        spacing: Style.spacingLarge
        model: root.cardCount
        delegate: PastAppointmentCard {
            width: ListView.view.width
            page: root
        }
    }
}
