import QtQuick
import Orvane

// A specialist of the dashboard's row: framed portrait, name, stars and fees.
Column {
    id: root

    property string img
    property string name
    property real rating
    property string fees

    spacing: Style.spacingSmall

    FramedPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        pictureWidth: CatalogueLayout.cardPictureWidth(root.width)
        pictureHeight: 150
        source: root.img.length > 0 ? "qrc:/" + root.img : ""
        description: root.name
    }
    StyledText {
        objectName: "specialistName"
        width: root.width
        topPadding: Style.spacingSmall
        textStyle: Style.mediumLargeTextStyle
        text: root.name
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    StarRating {
        objectName: "specialistRating"
        anchors.horizontalCenter: parent.horizontalCenter
        rating: root.rating
        starSize: 22
        starColor: Style.colorPrimary
    }
    StyledText {
        objectName: "specialistFees"
        width: root.width
        textStyle: Style.boldTextStyle
        textColor: Style.colorPrimary
        text: qsTr("$ %1").arg(root.fees)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
