pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane

// A new product: picture carousel with dots, description, price breakdown and "Book Now".
// It shows the same content whichever arrival was tapped.
ScaffoldPage {
    id: root
    objectName: "ArrivalDetailsScreen"

    // The sample product this page shows.
    readonly property list<string> pictures: [
        "assets/images/extra/arrival_a.jpg", "assets/images/extra/arrival_b.jpg",
        "assets/images/extra/arrival_c.jpg", "assets/images/extra/arrival_d.jpg",
        "assets/images/extra/arrival_e.jpg", "assets/images/extra/arrival_f.jpg",
        "assets/images/extra/arrival_g.jpg", "assets/images/extra/arrival_h.jpg"
    ]
    readonly property string itemTitle: qsTr("Diamond Facial")
    readonly property string itemDescription: qsTr("It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout")
    readonly property string total: "50"
    readonly property string discount: "20"
    readonly property string totalPay: "30"
    // Follows the carousel, whether it moved by itself or by hand.
    readonly property int currentIndex: carousel.currentIndex
    readonly property alias carousel: carousel

    // A picture opens the style gallery on it.
    signal pictureTapped(int index)
    onPictureTapped: index => root.pushPage("StyleGalleryScreen", { images: root.pictures, startIndex: index },
                                            RouteKind.SlideTop)

    flickable.objectName: "detailsPage"
    title: qsTr("New Arrival Details")

    Item {
        width: root.width
        height: carousel.height

        Carousel {
            id: carousel
            objectName: "arrivalCarousel"
            width: CatalogueMetrics.layoutWidth
            height: CatalogueMetrics.arrivalCarouselHeight
            anchors.horizontalCenter: parent.horizontalCenter
            count: root.pictures.length
            viewportFraction: 1.0
            enlargeCenter: false
            initialPage: 0
            autoPlay: true
            autoPlayInterval: 5000
            autoPlayAnimationDuration: 800
            Accessible.name: qsTr("Pictures")
            onSlideTapped: index => root.pictureTapped(index)

            delegate: FadeInImage {
                id: picture
                required property int slideIndex
                source: "qrc:/" + root.pictures[picture.slideIndex]
                placeholder: "qrc:/assets/placeholder.png"
                description: qsTr("Picture %1 of %2").arg(picture.slideIndex + 1).arg(root.pictures.length)
                Accessible.role: Accessible.Button
            }
        }

        PageDots {
            objectName: "dots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: carousel.bottom
            anchors.bottomMargin: Style.spacingSmall
            count: root.pictures.length
            currentIndex: root.currentIndex
            onDotClicked: index => carousel.animateToPage(index, 300)
        }
    }

    Rectangle {
        width: root.width
        height: 5
        color: Style.colorPrimary
    }

    ColumnLayout {
        id: details
        x: Style.pageMargin
        width: root.width - 2 * Style.pageMargin
        spacing: 0

        StyledText {
            Layout.topMargin: Style.spacingLarge
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Item Details")
        }
        StyledText {
            objectName: "itemTitle"
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            textStyle: Style.mediumLargeTextStyle
            textColor: Style.colorAccent
            text: root.itemTitle
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        StyledText {
            objectName: "itemDescription"
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            textStyle: Style.mediumTextStyle
            textColor: Style.colorAccent
            text: root.itemDescription
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
        StyledText {
            Layout.topMargin: Style.spacingXLarge
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Price Details")
        }
        PriceRow {
            objectName: "totalRow"
            Layout.topMargin: Style.spacingMedium + Style.spacingLarge
            Layout.fillWidth: true
            label: qsTr("Total")
            amount: qsTr("$ %1").arg(root.total)
        }
        PriceRow {
            objectName: "discountRow"
            Layout.topMargin: Style.spacingLarge
            Layout.fillWidth: true
            label: qsTr("Discount")
            amount: qsTr("$ %1").arg(root.discount)
        }
        Rectangle {
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            implicitHeight: Style.dividerThickness
            color: Style.withOpacity(Style.colorPrimary, 0.5)
        }
        PriceRow {
            objectName: "totalPayRow"
            Layout.topMargin: Style.spacingSmall
            Layout.fillWidth: true
            label: qsTr("Total Pay")
            amount: qsTr("$ %1").arg(root.totalPay)
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorAccent
        }
        PulsingButton {
            objectName: "bookNow"
            Layout.topMargin: Style.spacingHuge + Style.spacingLarge
            Layout.bottomMargin: Style.spacingHuge
            Layout.leftMargin: Style.pageMargin
            Layout.rightMargin: Style.pageMargin
            Layout.fillWidth: true
            text: qsTr("Book Now")
            onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
        }
    }
}
