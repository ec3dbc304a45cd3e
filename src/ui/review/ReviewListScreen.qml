pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The salon's reviews: ten sample entries, each expanding on its own.
ScaffoldPage {
    id: root
    objectName: "ReviewListScreen"

    title: qsTr("Reviews")
    bodySideMargin: Style.pageMargin

    body: ListView {
        id: list
        objectName: "reviewList"
        topMargin: Style.spacingLarge
        bottomMargin: Style.spacingLarge
        spacing: Style.spacingLarge
        model: 10

        // The entry is tappable but does nothing; the link inside it takes its own taps.
        delegate: TapButton {
            id: entry
            objectName: "reviewEntry"
            required property int index

            width: list.width
            height: review.height
            text: qsTr("Review")
            Accessible.role: Accessible.ListItem

            ReviewEntry {
                id: review
                width: entry.width
            }
        }
    }
}
