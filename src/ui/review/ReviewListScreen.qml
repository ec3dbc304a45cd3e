pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The salon's reviews: ten sample entries, each expanding on its own.
AppPage {
    id: root
    objectName: "ReviewListScreen"

    StandardAppBar {
        id: appBar
        width: parent.width
        title: "Reviews"
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StandardBackdrop {}

        ListView {
            id: list
            objectName: "reviewList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            topMargin: 16
            bottomMargin: 16
            spacing: 16
            boundsBehavior: Flickable.StopAtBounds
            model: 10

            delegate: Item {
                id: entry
                objectName: "reviewEntry"
                required property int index

                width: list.width
                height: review.height

                // The entry is tappable but does nothing; the link above it takes its own taps.
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.ListItem
                    Accessible.name: qsTr("Review")
                    onClicked: {}
                }

                ReviewEntry {
                    id: review
                    width: entry.width
                }
            }
        }
    }
}
