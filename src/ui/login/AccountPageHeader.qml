import QtQuick
import Orvane

// The first three items of the account pages: back button, logo, underlined title.
Column {
    id: root

    property string title
    property real spaceBelowTitle: 32
    property AppPage page: null

    width: parent ? parent.width : 0

    ToolbarBack {
        page: root.page
    }

    Image {
        source: "qrc:/assets/logo.png"
        height: 150
        width: implicitHeight > 0 ? 150 * implicitWidth / implicitHeight : 0
        sourceSize.height: 300
        fillMode: Image.PreserveAspectCrop
        anchors.horizontalCenter: parent.horizontalCenter
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Orvane salon")
    }

    Item { width: 1; height: 32 }

    StyledText {
        objectName: "accountTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        textStyle: Style.mediumLargeTextStyle
        fontSize: 24
        font.underline: true
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Item { width: 1; height: root.spaceBelowTitle }
}
