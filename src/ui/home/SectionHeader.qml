import QtQuick
import Orvane

// A section title at the left and the "View All" link (text, gap 4, forward arrow) at the right.
Item {
    id: root

    property string title
    property real leftPadding: 16
    property real rightPadding: 16
    property real topPadding: 0
    property real bottomPadding: 12

    signal viewAllClicked

    implicitHeight: root.topPadding + Math.max(titleText.implicitHeight, link.height) + root.bottomPadding

    StyledText {
        id: titleText
        objectName: "sectionTitle"
        x: root.leftPadding
        y: root.topPadding
        width: Math.min(implicitWidth, link.x - x - 8)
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
        spacing: 4
        Accessible.role: Accessible.Link
        Accessible.name: qsTr("View All %1").arg(root.title)
        Accessible.onPressAction: root.viewAllClicked()

        StyledText {
            textStyle: Style.boldTextStyle
            textColor: Style.colorAccent
            text: "View All"
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 14
            color: Style.colorAccent
        }
    }

    MouseArea {
        anchors.fill: link
        cursorShape: Qt.PointingHandCursor
        onClicked: root.viewAllClicked()
    }
}
