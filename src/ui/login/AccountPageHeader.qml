import QtQuick
import Orvane

// The first three items of the account pages: back button, logo, underlined title.
Column {
    id: root

    property string title
    property real spaceBelowTitle: Style.spacingHuge
    property AppPage page: null

    width: parent ? parent.width : 0
    bottomPadding: root.spaceBelowTitle

    ToolbarBack {
        page: root.page
    }

    AppLogo {
        anchors.horizontalCenter: parent.horizontalCenter
    }

    StyledText {
        objectName: "accountTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: Style.spacingHuge
        textStyle: Style.mediumLargeTextStyle
        fontSize: 24
        font.underline: true
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
}
