pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// An earlier appointment: a tap on the card opens its details; "Write Reviews" and the
// download icon do only their own action.
TapButton {
    id: root
    objectName: "pastCard"

    // The page that opens the details and shows the snack messages.
    required property AppPage page
    // The appointment the card stands for; its details page and invoice show the same one.
    readonly property appointmentRecord record: PastAppointments.sample
    readonly property InvoiceWriter invoice: InvoiceWriter {
        record: root.record
    }

    // The download: the card's own message first, then where the invoice went. A tap while
    // those are still up does nothing.
    function download() {
        root.invoice.download(root.page.snackQueue(), qsTr("Download Starting..."));
    }

    implicitHeight: frame.implicitHeight
    focusRingRadius: Style.radiusLarge
    Accessible.name: qsTr("Appointment details: %1, %2 %3").arg(title.text).arg(frame.date).arg(frame.time)
    onClicked: root.page.pushPage("AppointmentDetailsScreen", { record: root.record }, RouteKind.SlideRight)

    Rectangle {
        objectName: "pressWash"
        anchors.fill: parent
        radius: Style.radiusLarge
        color: "#14000000"
        visible: root.pressed
    }

    AppointmentCardFrame {
        id: frame
        width: root.width
        trailingSpace: chevron.width + Style.spacingSmall

        StyledText {
            id: title
            objectName: "cardTitle"
            width: parent.width
            textStyle: Style.boldTextStyle
            text: qsTr("Hair Color")
            wrapMode: Text.Wrap
        }
        StyledText {
            objectName: "cardDescription"
            width: parent.width
            topPadding: Style.spacingTiny
            textStyle: Style.smallMediumTextStyle
            text: qsTr("Lorem ipsum is just dummy text of printing and type.")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        DividerLine {
            width: parent.width
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall
        }
        Row {
            spacing: Style.spacingLarge

            AppointmentChip {
                objectName: "writeReviewsChip"
                text: qsTr("Write Reviews")
                onClicked: root.page.pushPage("WriteReviewScreen", {}, RouteKind.SlideRight)
            }
            AppointmentIconButton {
                objectName: "downloadButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "download"
                accessibleName: qsTr("Download the invoice")
                onClicked: root.download()
            }
        }
    }

    AppIcon {
        id: chevron
        objectName: "cardChevron"
        anchors.right: parent.right
        anchors.rightMargin: frame.inset
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        size: 24
        color: Style.colorAccent
    }
}
