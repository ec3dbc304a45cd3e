import QtQuick
import Orvane

// A titled section that opens and closes from its header. Give it a Loader active only
// while `expanded`: closed, the section then drops its content, so entries come back empty.
Column {
    id: root

    required property string title
    required property bool expanded
    default property alias content: body.data

    signal toggled

    width: parent ? parent.width : 0

    TapButton {
        id: header
        objectName: "sectionHeader"
        width: root.width
        height: 56
        text: root.title
        // Checked while open: what assistive tools can say of a header that opens.
        checkable: true
        on: root.expanded
        onClicked: root.toggled()

        StyledText {
            objectName: "sectionTitle"
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: root.title
            elide: Text.ElideRight
        }

        AppIcon {
            id: chevron
            objectName: "sectionChevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"
            color: Style.colorAccent
            rotation: root.expanded ? 180 : 0
            Behavior on rotation {
                NumberAnimation { duration: 200 }
            }
        }
    }

    Column {
        id: body
        width: root.width
        visible: root.expanded
    }
}
