pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// A new product: picture carousel with dots, description, price breakdown and "Book Now".
// It shows the same content whichever arrival was tapped.
AppPage {
    id: root
    objectName: "ArrivalDetailsScreen"

    readonly property bool desktop: Platform.isWindowsDesktop
    readonly property list<string> pictures: [
        "assets/images/extra/arrival_a.jpg", "assets/images/extra/arrival_b.jpg",
        "assets/images/extra/arrival_c.jpg", "assets/images/extra/arrival_d.jpg",
        "assets/images/extra/arrival_e.jpg", "assets/images/extra/arrival_f.jpg",
        "assets/images/extra/arrival_g.jpg", "assets/images/extra/arrival_h.jpg"
    ]
    // Follows the carousel, whether it moved by itself or by hand.
    readonly property int currentIndex: carousel.currentIndex
    readonly property alias carousel: carousel

    // The style gallery opens from a picture with (pictures, currentIndex); it is not part
    // of the app yet, so a tap on a picture does nothing.
    signal pictureTapped(int index)

    StandardAppBar {
        id: appBar
        width: parent.width
        title: "New Arrival Details"
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        StandardBackdrop {}

        Flickable {
            id: page
            objectName: "detailsPage"
            anchors.fill: parent
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column
                width: page.width

                Item {
                    width: column.width
                    height: carousel.height

                    Carousel {
                        id: carousel
                        objectName: "arrivalCarousel"
                        width: ContextX.width
                        height: CatalogueLayout.arrivalCarouselHeight(root.desktop, ContextX.height)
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
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Picture %1 of %2").arg(picture.slideIndex + 1).arg(root.pictures.length)
                        }
                    }

                    Row {
                        objectName: "dots"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: carousel.bottom
                        anchors.bottomMargin: 8

                        Repeater {
                            model: root.pictures.length

                            delegate: Item {
                                id: dot
                                objectName: "dot"
                                required property int index
                                readonly property bool current: dot.index === root.currentIndex

                                width: 16
                                height: 24
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Show picture %1").arg(dot.index + 1)
                                Accessible.onPressAction: carousel.animateToPage(dot.index, 300)

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: Style.white
                                    opacity: dot.current ? 1.0 : 0.4
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: carousel.animateToPage(dot.index, 300)
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    width: column.width
                    height: 5
                    color: Style.colorPrimary
                }

                Column {
                    id: details
                    x: 16
                    width: column.width - 32
                    topPadding: 16
                    bottomPadding: 16

                    StyledText {
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorPrimary
                        text: "Item Details"
                    }
                    Item { width: 1; height: 12 }
                    StyledText {
                        objectName: "itemTitle"
                        width: details.width
                        textStyle: Style.mediumLargeTextStyle
                        textColor: Style.colorAccent
                        text: "Diamond Facial"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Item { width: 1; height: 12 }
                    StyledText {
                        objectName: "itemDescription"
                        width: details.width
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorAccent
                        text: "It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout"
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                    Item { width: 1; height: 12 + 8 }
                    StyledText {
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorPrimary
                        text: "Price Details"
                    }
                    Item { width: 1; height: 12 + 16 }
                    PriceRow {
                        objectName: "totalRow"
                        width: details.width
                        label: "Total"
                        amount: "$ " + "50"
                    }
                    Item { width: 1; height: 16 }
                    PriceRow {
                        objectName: "discountRow"
                        width: details.width
                        label: "Discount"
                        amount: "$ " + "20"
                    }
                    Item { width: 1; height: 12 }
                    Rectangle {
                        width: details.width
                        height: 2
                        color: Style.withOpacity(Style.colorPrimary, 0.5)
                    }
                    Item { width: 1; height: 8 }
                    PriceRow {
                        objectName: "totalPayRow"
                        width: details.width
                        label: "Total Pay"
                        amount: "$ " + "30"
                        textStyle: Style.boldLargeTextStyle
                        textColor: Style.colorAccent
                    }
                    Item { width: 1; height: 32 + 16 }
                    PulsingButton {
                        objectName: "bookNow"
                        x: 16
                        width: details.width - 32
                        text: "Book Now"
                        onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
                    }
                    Item { width: 1; height: 16 }
                }
            }
        }
    }
}
