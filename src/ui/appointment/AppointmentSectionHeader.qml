import QtQuick
import Orvane

// A section title of the appointment hub and its "View All" link at the right.
Item {
    id: root

    required property string title

    signal viewAllClicked

    implicitHeight: Style.spacingLarge + Math.max(titleText.implicitHeight, link.implicitHeight) + Style.spacingMedium

    StyledText {
        id: titleText
        objectName: "sectionTitle"
        y: Style.spacingLarge
        width: Math.min(titleText.implicitWidth, link.x - Style.spacingSmall)
        textStyle: Style.boldLargeTextStyle
        text: root.title
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    TapButton {
        id: link
        objectName: "viewAll"
        x: root.width - link.width
        anchors.verticalCenter: titleText.verticalCenter
        implicitWidth: linkRow.implicitWidth
        implicitHeight: linkRow.implicitHeight
        focusRingRadius: Style.radiusSmall
        text: qsTr("View All")
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("View All %1").arg(root.title)
        onClicked: root.viewAllClicked()

        Row {
            id: linkRow
            spacing: Style.spacingTiny
            opacity: link.pressed ? 0.6 : 1

            StyledText {
                textStyle: Style.boldTextStyle
                textColor: Style.colorAccent
                text: link.text
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                size: 18
                color: Style.colorAccent
            }
        }
    }
}
