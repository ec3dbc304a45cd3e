pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The payment summary: fixed service, date and prices, the promo-code row and
// "Proceed to Pay". It receives nothing and computes nothing.
AppPage {
    id: root
    objectName: "PaymentScreen"

    // The screen's pulse: both double arrows fade in and out together.
    property real elapsed: 0
    readonly property real arrowOpacity: Curves.pulseOpacity(Curves.pulseController(root.elapsed, false))

    function openSheet(screen: string): int {
        return root.navigator ? root.navigator.pushSheet(root.navigator.componentFor(screen), {}) : 0;
    }

    NumberAnimation on elapsed {
        from: 0
        to: 4000
        duration: 4000
        loops: Animation.Infinite
        running: true
    }

    StandardAppBar {
        id: appBar
        width: root.width
        title: qsTr("Payment")
        page: root
    }

    Item {
        anchors.top: appBar.bottom
        anchors.bottom: root.bottom
        width: root.width
        clip: true

        StandardBackdrop {}

        Flickable {
            id: scroller
            objectName: "paymentPage"
            anchors.fill: parent
            contentWidth: scroller.width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column
                width: scroller.width

                Item { width: 1; height: 16 }
                BookingHeading {
                    x: 16
                    text: qsTr("Appointment Details")
                }
                Item { width: 1; height: 16 }
                Row {
                    x: 16
                    width: column.width - 32

                    Rectangle {
                        width: 70
                        height: 70
                        radius: 8
                        color: "transparent"
                        border.width: 2
                        border.color: Style.colorAccent
                        FadeInImage {
                            x: 8
                            y: 8
                            width: 54
                            height: 54
                            source: "qrc:/assets/images/facial/signature.png"
                            placeholder: "qrc:/assets/placeholder.png"
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("Hair Color")
                        }
                    }
                    Column {
                        id: service
                        leftPadding: 16
                        rightPadding: 16
                        width: parent.width - 70
                        spacing: 4

                        StyledText {
                            objectName: "serviceTitle"
                            width: service.width - 32
                            textStyle: Style.boldTextStyle
                            textColor: Style.colorAccent
                            text: qsTr("Hair Color")
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        StyledText {
                            width: service.width - 32
                            textStyle: Style.smallMediumTextStyle
                            textColor: Style.colorAccent
                            text: qsTr("Lorem ipsum is just dummy text.")
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        StyledText {
                            objectName: "servicePrice"
                            textStyle: Style.boldTextStyle
                            textColor: Style.colorAccent
                            text: "$ " + "50"
                            maximumLineCount: 1
                        }
                    }
                }
                Item { width: 1; height: 20 }
                BookingHeading {
                    x: 16
                    text: qsTr("Appointment Date & Time")
                }
                Item { width: 1; height: 8 }
                StyledText {
                    objectName: "appointmentDate"
                    x: 16
                    width: column.width - 32
                    textStyle: Style.mediumTextStyle
                    textColor: Style.colorAccent
                    text: qsTr("13 Mar 1996, 10:30 PM")
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 8 + 16 }
                Rectangle {
                    width: column.width
                    height: 2
                    color: Style.colorPrimary
                }
                Item {
                    id: promo
                    objectName: "promoRow"
                    width: column.width
                    height: 60

                    Rectangle {
                        anchors.fill: parent
                        color: Qt.rgba(1, 1, 1, 0.3)
                    }
                    Row {
                        x: 16
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter

                        Image {
                            objectName: "couponPicture"
                            source: "qrc:/assets/coupon.svg"
                            height: 40
                            width: 80
                            sourceSize.width: 160
                            sourceSize.height: 80
                            fillMode: Image.PreserveAspectFit
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.ignored: true
                        }
                        StyledText {
                            textStyle: Style.mediumLargeTextStyle
                            text: qsTr("Apply Promo Code")
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    AppIcon {
                        objectName: "promoArrow"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "keyboard_double_arrow_right"
                        size: 28
                        color: Style.colorAccent
                        opacity: root.arrowOpacity
                    }
                    BookingTap {
                        anchors.fill: parent
                        accessibleName: qsTr("Apply Promo Code")
                        onTapped: root.openSheet("CouponCodeScreen")
                    }
                }
                Rectangle {
                    width: column.width
                    height: 2
                    color: Style.colorPrimary
                }
                Item { width: 1; height: 20 }
                BookingHeading {
                    x: 16
                    text: qsTr("Payment Details")
                }
                Item { width: 1; height: 16 }
                PriceRow {
                    objectName: "totalRow"
                    x: 16
                    width: column.width - 32
                    label: qsTr("Total")
                    amount: "$ " + "50"
                }
                Item { width: 1; height: 16 }
                PriceRow {
                    objectName: "discountRow"
                    x: 16
                    width: column.width - 32
                    label: qsTr("Discount")
                    amount: "$ " + "20"
                }
                Item { width: 1; height: 12 }
                Rectangle {
                    x: 16
                    width: column.width - 32
                    height: 2
                    color: Style.colorPrimary
                    opacity: 0.5
                }
                Item { width: 1; height: 8 }
                PriceRow {
                    objectName: "totalPayRow"
                    x: 16
                    width: column.width - 32
                    label: qsTr("Total Pay")
                    amount: "$ " + "30"
                    textStyle: Style.boldLargeTextStyle
                    textColor: Style.colorAccent
                }
                Item { width: 1; height: 32 + 16 }
                PulsingButton {
                    objectName: "proceedToPay"
                    x: 16
                    width: column.width - 32
                    text: qsTr("Proceed to Pay")
                    onClicked: root.openSheet("SelectPaymentScreen")
                }
                Item { width: 1; height: 16 }
            }
        }
    }
}
