pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The payment summary: fixed service, date and prices, the promo-code row and
// "Proceed to Pay". It receives nothing and computes nothing.
ScaffoldPage {
    id: root
    objectName: "PaymentScreen"

    // The screen's pulse: both double arrows fade in and out together.
    property real elapsed
    readonly property real arrowOpacity: Curves.pulseOpacity(Curves.pulseController(root.elapsed, false))

    title: qsTr("Payment")
    topPadding: Style.spacingLarge
    bottomPadding: Style.spacingLarge

    NumberAnimation on elapsed {
        from: 0
        to: 4000
        duration: 4000
        loops: Animation.Infinite
        running: true
    }

    // The service booked.
    Column {
        spacing: Style.spacingLarge

        BookingHeading {
            x: Style.pageMargin
            text: qsTr("Appointment Details")
        }
        Row {
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin

            Rectangle {
                width: 70
                height: 70
                radius: Style.radiusMedium
                color: "transparent"
                border.width: 2
                border.color: Style.colorAccent
                FadeInImage {
                    x: Style.spacingSmall
                    y: Style.spacingSmall
                    width: 54
                    height: 54
                    source: "qrc:/assets/images/facial/signature.png"
                    placeholder: "qrc:/assets/placeholder.png"
                    description: qsTr("Hair Color")
                }
            }
            Column {
                id: service
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                width: parent.width - 70
                spacing: Style.spacingTiny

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
    }
    // When.
    Column {
        topPadding: Style.spacingXLarge
        spacing: Style.spacingSmall

        BookingHeading {
            x: Style.pageMargin
            text: qsTr("Appointment Date & Time")
        }
        StyledText {
            objectName: "appointmentDate"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            textStyle: Style.mediumTextStyle
            textColor: Style.colorAccent
            text: qsTr("13 Mar 1996, 10:30 PM")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    // The promo-code row between its two lines.
    Column {
        topPadding: Style.spacingSmall + Style.spacingLarge

        Rectangle {
            width: root.width
            height: 2
            color: Style.colorPrimary
        }
        Item {
            id: promo
            objectName: "promoRow"
            width: root.width
            height: 60

            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(1, 1, 1, 0.3)
            }
            Row {
                x: Style.pageMargin
                spacing: Style.spacingSmall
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
                anchors.rightMargin: Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                name: "keyboard_double_arrow_right"
                size: 28
                color: Style.colorAccent
                opacity: root.arrowOpacity
            }
            BookingTap {
                anchors.fill: parent
                accessibleName: qsTr("Apply Promo Code")
                onTapped: root.pushSheet("CouponCodeScreen", {})
            }
        }
        Rectangle {
            width: root.width
            height: 2
            color: Style.colorPrimary
        }
    }
    // The prices.
    Column {
        topPadding: Style.spacingXLarge
        spacing: Style.spacingLarge

        BookingHeading {
            x: Style.pageMargin
            text: qsTr("Payment Details")
        }
        PriceRow {
            objectName: "totalRow"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            label: qsTr("Total")
            amount: "$ " + "50"
        }
        PriceRow {
            objectName: "discountRow"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            label: qsTr("Discount")
            amount: "$ " + "20"
        }
    }
    Column {
        topPadding: Style.spacingMedium
        spacing: Style.spacingSmall

        Rectangle {
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            height: 2
            color: Style.colorPrimary
            opacity: 0.5
        }
        PriceRow {
            objectName: "totalPayRow"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            label: qsTr("Total Pay")
            amount: "$ " + "30"
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorAccent
        }
    }
    Column {
        topPadding: Style.spacingHuge + Style.spacingLarge

        PulsingButton {
            objectName: "proceedToPay"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            text: qsTr("Proceed to Pay")
            onClicked: root.pushSheet("SelectPaymentScreen", {})
        }
    }
}
