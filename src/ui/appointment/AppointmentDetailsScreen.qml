pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane

// One past appointment in full, with its invoice, a review and booking it again.
ScaffoldPage {
    id: root
    objectName: "AppointmentDetailsScreen"

    // The appointment shown; its invoice is billed from the same record.
    property appointmentRecord record: PastAppointments.sample
    readonly property string appointmentId: root.record.appointmentId
    readonly property string dateTime: root.record.dateTime
    readonly property string service: root.record.service
    readonly property string serviceDescription: root.record.serviceDescription
    readonly property string specialist: root.record.specialist
    readonly property real specialistRating: root.record.specialistRating
    readonly property string price: root.record.priceText
    // What the customer paid: the invoice's "Total Pay".
    readonly property string paid: root.record.paidText
    readonly property InvoiceWriter invoice: InvoiceWriter {
        record: root.record
    }

    // A tap while this invoice's message is still up does nothing.
    function downloadInvoice() {
        root.invoice.download(root.snackQueue());
    }

    title: qsTr("Appointment Details")

    ColumnLayout {
        id: details
        x: Style.pageMargin
        width: root.width - 2 * Style.pageMargin
        spacing: 0

        DetailsHeading {
            Layout.topMargin: Style.pageMargin
            text: qsTr("Appointment Id")
        }
        DetailsValue {
            objectName: "appointmentId"
            text: root.appointmentId
        }
        DetailsHeading {
            Layout.topMargin: Style.spacingLarge
            text: qsTr("Appointment Date & Time")
        }
        DetailsValue {
            objectName: "appointmentDate"
            text: root.dateTime
        }
        DetailsHeading {
            objectName: "detailsHeading"
            Layout.topMargin: Style.spacingLarge
            text: qsTr("Appointment Details")
        }
        RowLayout {
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            spacing: Style.spacingLarge

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 70
                implicitHeight: 70
                radius: Style.radiusMedium
                color: "transparent"
                border.width: 2
                border.color: Style.colorAccent

                FadeInImage {
                    anchors.fill: parent
                    anchors.margins: Style.spacingSmall
                    source: "qrc:/assets/images/facial/signature.png"
                    placeholder: "qrc:/assets/placeholder.png"
                    description: root.service
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.rightMargin: Style.spacingLarge
                spacing: Style.spacingTiny

                StyledText {
                    objectName: "serviceName"
                    Layout.fillWidth: true
                    textStyle: Style.boldTextStyle
                    textColor: Style.colorAccent
                    text: root.service
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StyledText {
                    Layout.fillWidth: true
                    textStyle: Style.smallMediumTextStyle
                    textColor: Style.colorAccent
                    text: root.serviceDescription
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StyledText {
                    objectName: "servicePrice"
                    textStyle: Style.boldTextStyle
                    textColor: Style.colorAccent
                    text: root.price
                    maximumLineCount: 1
                }
            }
        }
        DetailsHeading {
            Layout.topMargin: Style.spacingLarge
            Layout.bottomMargin: Style.spacingSmall
            text: qsTr("Specialist Details")
        }
        TapButton {
            id: specialistRow
            objectName: "specialistRow"
            Layout.fillWidth: true
            implicitHeight: specialistFrame.height + Style.spacingTiny
            focusRingRadius: Style.radiusLarge
            text: root.specialist
            onClicked: root.pushPage("SpecialistDetailsScreen", {}, RouteKind.SlideRight)

            Rectangle {
                anchors.fill: parent
                radius: Style.radiusLarge
                color: "#14000000"
                visible: specialistRow.pressed
            }
            Rectangle {
                id: specialistFrame
                x: Style.spacingSmall
                y: Style.spacingTiny
                width: 86
                height: 86
                radius: Style.radiusLarge
                color: "transparent"
                border.width: 3
                border.color: Style.colorAccent

                FadeInImage {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: Style.radiusMedium
                    source: "qrc:/assets/images/extra/hair_cut_a.jpg"
                    placeholder: "qrc:/assets/placeholder_rect.png"
                    description: root.specialist
                }
            }
            Column {
                x: specialistFrame.x + specialistFrame.width + Style.spacingLarge
                width: specialistRow.width - x
                anchors.verticalCenter: specialistFrame.verticalCenter
                spacing: Style.spacingTiny

                StyledText {
                    objectName: "specialistName"
                    width: parent.width
                    textStyle: Style.boldTextStyle
                    textColor: Style.colorAccent
                    text: root.specialist
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                StarRating {
                    objectName: "specialistStars"
                    rating: root.specialistRating
                    starSize: 18
                    starColor: Style.colorAccent
                }
                StyledText {
                    objectName: "specialistPrice"
                    textStyle: Style.smallBoldTextStyle
                    textColor: Style.colorAccent
                    text: root.price
                    maximumLineCount: 1
                }
            }
        }
        DetailsHeading {
            Layout.topMargin: Style.spacingLarge
            text: qsTr("Price Details")
        }
        DetailsValue {
            objectName: "priceValue"
            textStyle: Style.boldTextStyle
            text: root.paid
        }
        PulsingButton {
            id: downloadButton
            objectName: "downloadInvoice"
            Layout.fillWidth: true
            Layout.margins: Style.spacingLarge
            Layout.topMargin: 2 * Style.spacingLarge
            text: qsTr("Download Invoice")
            onClicked: root.downloadInvoice()
        }
        PulsingButton {
            id: reviewButton
            objectName: "writeReview"
            Layout.fillWidth: true
            Layout.margins: Style.spacingLarge
            text: qsTr("Write Review")
            onClicked: root.pushPage("WriteReviewScreen", {}, RouteKind.SlideRight)
        }
        PulsingButton {
            id: bookAgainButton
            objectName: "bookAgain"
            Layout.fillWidth: true
            Layout.margins: Style.spacingLarge
            text: qsTr("Book Again")
            onClicked: root.pushPage("BookAppointmentScreen", {}, RouteKind.SlideRight)
        }
    }

    component DetailsHeading: StyledText {
        Layout.fillWidth: true
        textStyle: Style.boldLargeTextStyle
        textColor: Style.colorPrimary
        Accessible.role: Accessible.Heading
    }
    component DetailsValue: StyledText {
        Layout.fillWidth: true
        Layout.topMargin: Style.spacingSmall
        textStyle: Style.mediumTextStyle
        textColor: Style.colorAccent
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
