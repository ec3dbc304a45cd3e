import QtQuick
import Orvane

// A new arrival of the dashboard's row: framed picture, title, starting price, "Check Now".
Column {
    id: root

    property string img
    property string title
    property string price

    spacing: Style.spacingTiny

    FramedPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        pictureWidth: CatalogueLayout.cardPictureWidth(root.width)
        pictureHeight: 150
        source: root.img.length > 0 ? "qrc:/" + root.img : ""
        description: root.title
    }
    StyledText {
        objectName: "arrivalTitle"
        width: root.width
        topPadding: Style.spacingMedium
        textStyle: Style.mediumLargeTextStyle
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    StyledText {
        objectName: "arrivalPrice"
        width: root.width
        textStyle: Style.smallMediumTextStyle
        textColor: Style.colorPrimary
        text: qsTr("Starting from $ %1").arg(root.price)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    StyledText {
        objectName: "checkNow"
        width: root.width
        textStyle: Style.smallBoldTextStyle
        textColor: Style.colorPrimary
        font.underline: true
        text: qsTr("Check Now ->")
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
