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
    topPadding: Style.spacingLarge
    bottomPadding: Style.spacingSmall

    Column {
        spacing: Style.spacingSmall + 10

        BookingHeading {
            x: Style.pageMargin
            text: qsTr("Apply Coupon")
        }
        Rectangle {
            id: entry
            objectName: "couponEntry"
            x: Style.pageMargin
            width: root.width - 2 * Style.pageMargin
            height: 56
            radius: Style.radiusMedium
            color: "transparent"
            border.width: 2
            border.color: Style.colorPrimary

            TextInput {
                id: field
                objectName: "couponField"
                x: Style.pageMargin
                width: entry.width - 32 - apply.width - 16
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.fontFamilyFor(Style.mediumTextStyle.weight)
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
                anchors.rightMargin: Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                textStyle: Style.boldLargeTextStyle
                textColor: Style.colorPrimary
                text: qsTr("Apply")

                BookingTap {
                    anchors.fill: parent
                    anchors.margins: -6
                    radius: Style.radiusSmall
                    accessibleName: qsTr("Apply")
                    onTapped: root.close()
                }
            }
        }
    }
    Column {
        topPadding: Style.spacingSmall + Style.spacingLarge

        BookingHeading {
            x: Style.pageMargin
            text: qsTr("Available Coupon's")
        }

        Repeater {
            model: 3

            Column {
                id: offer

                required property int index

                objectName: "couponOffer"
                x: Style.pageMargin
                width: root.width - 2 * Style.pageMargin
                topPadding: Style.spacingLarge
                bottomPadding: Style.spacingSmall
                spacing: Style.spacingSmall

                Rectangle {
                    objectName: "couponChip"
                    width: Math.min(chipText.implicitWidth + 16, offer.width)
                    height: chipText.implicitHeight + 8
                    radius: Style.radiusMedium
                    color: Style.colorPrimary
                    border.width: 2
                    border.color: Style.colorPrimary

                    StyledText {
                        id: chipText
                        x: Style.spacingSmall
                        width: parent.width - Style.spacingLarge
                        anchors.verticalCenter: parent.verticalCenter
                        textStyle: Style.mediumTextStyle
                        textColor: Style.white
                        text: "SAL70"
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    BookingTap {
                        anchors.fill: parent
                        radius: Style.radiusMedium
                        washColor: "#33FFFFFF"
                        accessibleName: qsTr("Use code %1").arg("SAL70")
                        onTapped: root.close()
                    }
                }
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
    }
}
