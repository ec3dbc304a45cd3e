pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Tab 2 of the home shell: three sample notifications with a divider between each two.
AppPage {
    id: root
    pageTitle: qsTr("Notification")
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
                topPadding: Style.spacingLarge
            }

            Column {
                x: Style.pageMargin
                width: entry.width - 2 * Style.pageMargin
                topPadding: Style.spacingLarge
                spacing: Style.spacingTiny

                StyledText {
                    objectName: "notificationTitle"
                    width: parent.width
                    textStyle: Style.boldTextStyle
                    textColor: Style.colorPrimary
                    text: qsTr("Hair Color")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "notificationBody"
                    width: parent.width
                    textStyle: Style.mediumTextStyle
                    text: qsTr("It is a long established fact that a reader will be distracted")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "notificationDate"
                    anchors.right: parent.right
                    textStyle: Style.smallMediumTextStyle
                    textColor: Style.colorAccent
                    text: qsTr("13 Aug 2021")
                }
            }
        }
    }
}
