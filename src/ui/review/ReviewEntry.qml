import QtQuick
import Orvane

// One customer review: the text cut to two lines with its read-more link, the stars, the
// reviewer and the place. The same fixed review is shown wherever reviews are listed.
Column {
    id: root

    property string reviewText: "The Exclusive Unisex Salon in your town acquainted with world-class tools and professionals for stunning looks and absolute luxury."
    property real rating: 4.0
    property string reviewer: "Tobin Asker"
    property string place: "Oriando, London"
    readonly property alias readMore: readMore

    spacing: 0

    Item { width: 1; height: 8 }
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
        trimCollapsedText: " Read More"
        trimExpandedText: " Read Less"
    }
    Item { width: 1; height: 8 }
    StarRating {
        objectName: "reviewRating"
        rating: root.rating
        starSize: 20
        starColor: Style.colorPrimary
    }
    Item { width: 1; height: 8 }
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
    Item { width: 1; height: 4 }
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
