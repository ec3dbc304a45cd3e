import QtQuick
import Orvane

// A section title at the left and the "View All" link (text, gap 4, forward arrow) at the right.
Item {
    id: root

    property string title
    property real leftPadding: Style.pageMargin
    property real rightPadding: Style.pageMargin
    property real topPadding: 0
    property real bottomPadding: Style.spacingMedium

    signal viewAllClicked

    implicitHeight: root.topPadding + Math.max(titleText.implicitHeight, link.height) + root.bottomPadding

    StyledText {
        id: titleText
        objectName: "sectionTitle"
        x: root.leftPadding
        y: root.topPadding
        width: Math.min(implicitWidth, link.x - x - Style.spacingSmall)
        textStyle: Style.boldLargeTextStyle
        textColor: Style.colorPrimary
        text: root.title
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    TapButton {
        id: link
        objectName: "viewAll"
        x: root.width - root.rightPadding - width
        anchors.verticalCenter: titleText.verticalCenter
        text: qsTr("View All")
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("View All %1").arg(root.title)
        onClicked: root.viewAllClicked()

        contentItem: Row {
            spacing: Style.spacingTiny

            StyledText {
                textStyle: Style.boldTextStyle
                textColor: Style.colorAccent
                text: link.text
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                size: 14
                color: Style.colorAccent
            }
        }
    }
}
