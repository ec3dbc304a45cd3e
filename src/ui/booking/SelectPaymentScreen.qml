pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The payment-option sheet: three radio rows and "Pay", which ends the booking on the
// success or the failure screen depending on the option alone.
BottomSheet {
    id: root
    objectName: "SelectPaymentScreen"

    readonly property SelectPaymentController controller: SelectPaymentController {}

    title: qsTr("Choose Payment Option")
    bandColor: Style.colorAccent
    bottomPadding: Style.spacingLarge

    // One group of choices, named by the sheet's question.
    Column {
        objectName: "paymentOptions"
        width: root.width
        Accessible.role: Accessible.Grouping
        Accessible.name: root.title

    Repeater {
        model: [
            { value: 1, label: qsTr("Stripe") },
            { value: 2, label: qsTr("Razorpay") },
            { value: 3, label: qsTr("Cash On Salon (COS)") }
        ]

        Item {
            id: option

            required property var modelData
            readonly property bool on: option.modelData.value === root.controller.selectedOption

            objectName: "paymentOption"
            width: root.width
            height: 56

            Rectangle {
                id: radio
                objectName: "radio"
                x: Style.pageMargin
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: "transparent"
                border.width: 2
                border.color: option.on ? Style.colorAccent : "#8A000000"

                Rectangle {
                    anchors.centerIn: parent
                    width: 10
                    height: 10
                    radius: 5
                    color: Style.colorAccent
                    visible: option.on
                }
            }
            StyledText {
                objectName: "optionLabel"
                anchors.left: radio.right
                anchors.leftMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                textStyle: Style.boldTextStyle
                textColor: Style.colorAccent
                text: option.modelData.label
            }
            BookingChoice {
                anchors.fill: parent
                on: option.on
                accessibleName: option.modelData.label
                onTapped: root.controller.select(option.modelData.value)
            }
        }
    }
    }

    Column {
        width: root.width
        topPadding: Style.spacingSmall

        Rectangle {
            id: pay
            objectName: "payButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: payLabel.implicitHeight + 32
            radius: Style.radiusMedium
            color: Style.colorAccent

            StyledText {
                id: payLabel
                anchors.centerIn: parent
                textStyle: Style.boldLargeTextStyle
                textColor: Style.white
                text: qsTr("Pay")
            }
            BookingTap {
                anchors.fill: parent
                radius: Style.radiusMedium
                accessibleName: qsTr("Pay")
                onTapped: root.pushPage(root.controller.resultScreen, {}, RouteKind.SlideRight)
            }
        }
    }
}
