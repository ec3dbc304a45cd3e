import QtQuick
import Orvane.Shared

// One customer review: the text cut to two lines with its read-more link, the stars, the
// reviewer and the place. The same fixed review is shown wherever reviews are listed.
Column {
    id: root

    property string reviewText: qsTr("The Exclusive Unisex Salon in your town acquainted with world-class tools and professionals for stunning looks and absolute luxury.")
    property real rating: 4.0
    property string reviewer: qsTr("Tobin Asker")
    property string place: qsTr("Oriando, London")
    readonly property alias readMore: readMore

    topPadding: Style.spacingSmall
    spacing: Style.spacingSmall

    ReadMoreText {
        id: readMore
        objectName: "reviewText"
        width: root.width
        content: root.reviewText
        textStyle: Style.mediumTextStyle
        textColor: Style.colorAccent
        colorClickableText: Style.colorPrimary
        trimLines: 2
        trimLength: 240
        trimMode: TrimMode.Line
        trimCollapsedText: qsTr(" Read More")
        trimExpandedText: qsTr(" Read Less")
    }
    StarRating {
        objectName: "reviewRating"
        rating: root.rating
        starSize: 20
        starColor: Style.colorPrimary
    }
    // The reviewer and the place, closer to each other.
    Column {
        spacing: Style.spacingTiny

        StyledText {
            objectName: "reviewerName"
            width: Math.min(implicitWidth, root.width)
            textStyle: Style.boldTextStyle
            textColor: Style.colorPrimary
            text: root.reviewer
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        StyledText {
            objectName: "reviewerPlace"
            width: Math.min(implicitWidth, root.width)
            textStyle: Style.semiSubTitleTextStyle
            textColor: Style.withOpacity(Style.white, 0.5)
            text: root.place
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
