pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The box both appointment cards share: a pink frame around the thumbnail with the date and
// time, and the card's own column to their right.
Item {
    id: root

    // The card's own column, right of the thumbnail.
    default property alias details: detailsColumn.data
    // Room kept free at the right edge (the past card's chevron).
    property real trailingSpace: 0
    readonly property real inset: frame.border.width + Style.spacingSmall

    // Sample content: every card shows the same appointment.
    readonly property string date: qsTr("Jan 18")
    readonly property string time: qsTr("3:40 PM")
    readonly property string service: qsTr("Hair Color")

    implicitHeight: Math.max(leftColumn.height, detailsColumn.height) + 2 * root.inset

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Style.radiusLarge
        color: "transparent"
        border.width: 5
        border.color: Style.colorPrimary
    }

    Column {
        id: leftColumn
        x: root.inset
        y: root.inset
        width: Math.max(thumbnail.width, dateText.implicitWidth, timeText.implicitWidth)

        Rectangle {
            id: thumbnail
            objectName: "cardThumbnail"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
            radius: Style.radiusMedium
            color: "transparent"
            border.width: 2
            border.color: Style.colorPrimary

            FadeInImage {
                x: Style.spacingSmall
                y: Style.spacingSmall
                width: thumbnail.width - 2 * Style.spacingSmall
                height: thumbnail.height - 2 * Style.spacingSmall
                source: "qrc:/assets/images/facial/signature.png"
                placeholder: "qrc:/assets/placeholder.png"
                description: root.service
            }
        }
        StyledText {
            id: dateText
            objectName: "cardDate"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Style.spacingSmall
            textStyle: Style.boldTextStyle
            text: root.date
        }
        StyledText {
            id: timeText
            objectName: "cardTime"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Style.spacingTiny
            textStyle: Style.smallMediumTextStyle
            text: root.time
        }
    }

    Column {
        id: detailsColumn
        x: leftColumn.x + leftColumn.width + Style.spacingMedium
        y: root.inset
        width: Math.max(0, root.width - detailsColumn.x - root.inset - root.trailingSpace)
    }
}
