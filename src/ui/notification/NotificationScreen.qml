pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Tab 2 of the home shell: three sample notifications with a divider between each two.
AppPage {
    id: root
    objectName: "NotificationScreen"

    StandardBackdrop {}

    ListView {
        id: list
        objectName: "notificationList"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 3

        delegate: Column {
            id: entry
            objectName: "notificationEntry"
            required property int index

            width: list.width

            DividerLine {
                objectName: "notificationDivider"
                visible: entry.index > 0
                width: entry.width
                height: visible ? implicitHeight : 0
                topPadding: 16
            }

            Column {
                x: 16
                width: entry.width - 32
                topPadding: 16

                StyledText {
                    objectName: "notificationTitle"
                    width: parent.width
                    textStyle: Style.boldTextStyle
                    textColor: Style.colorPrimary
                    text: "Hair Color"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 4 }
                StyledText {
                    objectName: "notificationBody"
                    width: parent.width
                    textStyle: Style.mediumTextStyle
                    text: "It is a long established fact that a reader will be distracted"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 4 }
                StyledText {
                    objectName: "notificationDate"
                    anchors.right: parent.right
                    textStyle: Style.smallMediumTextStyle
                    textColor: Style.colorAccent
                    text: "13 Aug 2021"
                }
            }
        }
    }
}
