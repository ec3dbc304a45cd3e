pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The promo-code sheet: a code field with "Apply" and three offers. Applying a code, or
// picking one, only closes the sheet; no amount changes.
BottomSheet {
    id: root
    objectName: "CouponCodeScreen"

    title: qsTr("Apply Promo Code")
    bandColor: Style.colorPrimary

    Item { width: 1; height: 16 }
    BookingHeading {
        x: 16
        text: qsTr("Apply Coupon")
    }
    Item { width: 1; height: 8 + 10 }
    Rectangle {
        id: entry
        objectName: "couponEntry"
        x: 8 + 8
        width: root.width - 32
        height: 56
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: Style.colorPrimary

        TextInput {
            id: field
            objectName: "couponField"
            x: 16
            width: entry.width - 32 - apply.width - 16
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.fontFamily
            font.pixelSize: Style.mediumTextStyle.size
            font.weight: Style.mediumTextStyle.weight
            color: Style.colorAccent
            selectionColor: Style.colorPrimary
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Coupon code")
            Accessible.description: hint.text
            cursorDelegate: Rectangle {
                width: 2
                color: Style.colorAccent
                visible: field.activeFocus
            }

            StyledText {
                id: hint
                objectName: "couponHint"
                textStyle: Style.hintTextStyle
                fontSize: 16
                textColor: Style.colorPrimary
                text: qsTr("Enter Coupon Code")
                visible: field.text.length === 0
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        StyledText {
            id: apply
            objectName: "applyCoupon"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Style.boldLargeTextStyle
            textColor: Style.colorPrimary
            text: qsTr("Apply")

            BookingTap {
                anchors.fill: parent
                anchors.margins: -6
                radius: 4
                accessibleName: qsTr("Apply")
                onTapped: root.close()
            }
        }
    }
    Item { width: 1; height: 8 }
    Item { width: 1; height: 16 }
    BookingHeading {
        x: 16
        text: qsTr("Available Coupon's")
    }

    Repeater {
        model: 3

        Column {
            id: offer

            required property int index

            objectName: "couponOffer"
            x: 16
            width: root.width - 32
            topPadding: 16
            bottomPadding: 8

            Rectangle {
                objectName: "couponChip"
                width: Math.min(chipText.implicitWidth + 16, offer.width)
                height: chipText.implicitHeight + 8
                radius: 8
                color: Style.colorPrimary
                border.width: 2
                border.color: Style.colorPrimary

                StyledText {
                    id: chipText
                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Style.mediumTextStyle
                    textColor: Style.white
                    text: "SAL70"
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                BookingTap {
                    anchors.fill: parent
                    radius: 8
                    washColor: "#33FFFFFF"
                    accessibleName: qsTr("Use code %1").arg("SAL70")
                    onTapped: root.close()
                }
            }
            Item { width: 1; height: 8 }
            ReadMoreText {
                objectName: "offerText"
                width: offer.width
                content: qsTr("Activate a 70% discount on first years membership on orvane salon.")
                textStyle: Style.mediumTextStyle
                textColor: Style.colorPrimary
                colorClickableText: Style.colorAccent
                trimLines: 2
                trimLength: 240
                trimMode: TrimMode.Line
                trimCollapsedText: qsTr(" Read More")
                trimExpandedText: qsTr(" Read Less")
            }
        }
    }
    Item { width: 1; height: 8 }
}
