import QtQuick
import Orvane.Shared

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

    Row {
        id: link
        objectName: "viewAll"
        x: root.width - root.rightPadding - width
        anchors.verticalCenter: titleText.verticalCenter
        spacing: Style.spacingTiny

        StyledText {
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: qsTr("View All")
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 14
            color: Style.colorAccent
        }
    }

    TapButton {
        objectName: "viewAllButton"
        x: link.x
        y: link.y
        width: link.width
        height: link.height
        // Named for assistive tools only: the visible label is the row above.
        Accessible.name: qsTr("View All %1").arg(root.title)
        Accessible.role: Accessible.Link
        onClicked: root.viewAllClicked()
    }
}
