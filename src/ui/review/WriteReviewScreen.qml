pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane

// Reviewing a past appointment: a title, a description, a face for the rating and pictures
// from the camera or the gallery. "Rate It" sends nothing: there is no review service.
ScaffoldPage {
    id: root
    objectName: "WriteReviewScreen"

    // The sample appointment.
    readonly property string appointmentId: "859685"
    readonly property string service: qsTr("Hair Color")
    readonly property string serviceDescription: qsTr("Lorem ipsum is just dummy text.")
    readonly property string price: "$ " + "50"

    readonly property WriteReviewController controller: WriteReviewController {}
    readonly property PicturePicker picker: PicturePickers.create(root)
    readonly property alias rating: rating
    readonly property alias titleEntry: titleEntry
    readonly property alias descriptionEntry: descriptionEntry
    readonly property alias imageList: imageList
    readonly property alias removeDialog: removeDialog

    title: qsTr("Write Review")
    // The column's margin all round.
    topPadding: Style.pageMargin
    bottomPadding: Style.pageMargin

    Connections {
        target: root.picker
        function onPicked(path: string) {
            root.controller.addPicked(path);
        }
    }

    // What Tab reaches is scrolled into view.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null;
            for (let p = item; p; p = p.parent) {
                if (p === form) {
                    root.showInView(item);
                    return;
                }
            }
        }
    }

    function showInView(item: Item) {
        const view = root.flickable;
        const top = item.mapToItem(view.contentItem, 0, 0).y - Style.spacingSmall;
        const bottom = top + item.height + 2 * Style.spacingSmall;
        if (top < view.contentY)
            view.contentY = Math.max(0, top);
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.min(view.contentHeight - view.height, bottom - view.height);
    }

    ColumnLayout {
        id: form
        x: Style.pageMargin
        width: Math.max(0, root.width - 2 * Style.pageMargin)
        spacing: 0

        Heading {
            objectName: "detailsHeading"
            text: qsTr("Appointment Details")
        }
        RowLayout {
            objectName: "summaryRow"
            Layout.topMargin: Style.spacingMedium
            Layout.fillWidth: true
            spacing: Style.spacingLarge

            Rectangle {
                objectName: "summaryThumbnail"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 70
                implicitHeight: 70
                radius: Style.radiusMedium
                color: "transparent"
                border.width: 2
                border.color: Style.colorPrimary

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

                SampleValue {
                    objectName: "serviceName"
                    textStyle: Style.boldTextStyle
                    text: root.service
                }
                SampleValue {
                    objectName: "serviceDescription"
                    textStyle: Style.smallMediumTextStyle
                    text: root.serviceDescription
                }
                SampleValue {
                    objectName: "servicePrice"
                    textStyle: Style.boldTextStyle
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    text: root.price
                }
            }
        }

        Heading {
            Layout.topMargin: Style.spacingXLarge
            text: qsTr("Appointment Id")
        }
        SampleValue {
            objectName: "appointmentId"
            Layout.topMargin: Style.spacingSmall
            Layout.bottomMargin: Style.spacingSmall
            textStyle: Style.mediumTextStyle
            text: root.appointmentId
        }

        Heading {
            Layout.topMargin: Style.spacingSmall
            Layout.bottomMargin: Style.spacingMedium
            text: qsTr("Title")
        }
        ReviewEntryBox {
            id: titleEntry
            objectName: "titleEntry"
            Layout.fillWidth: true
            hint: qsTr("Enter Title")
            accessibleName: qsTr("Title")
        }

        Heading {
            Layout.topMargin: Style.spacingLarge
            Layout.bottomMargin: Style.spacingMedium
            text: qsTr("Description")
        }
        ReviewEntryBox {
            id: descriptionEntry
            objectName: "descriptionEntry"
            Layout.fillWidth: true
            lines: 5
            hint: qsTr("Enter Description")
            accessibleName: qsTr("Description")
        }

        Heading {
            Layout.topMargin: Style.spacingLarge
            Layout.bottomMargin: Style.spacingSmall
            text: qsTr("Rate")
        }
        SentimentRating {
            id: rating
            objectName: "sentimentRating"
        }

        Heading {
            Layout.topMargin: Style.spacingLarge
            Layout.bottomMargin: Style.spacingMedium
            text: qsTr("Review Images")
        }
        Item {
            objectName: "imagesRow"
            Layout.fillWidth: true
            implicitHeight: 100

            TapButton {
                id: addTile
                objectName: "addImageTile"
                width: 100
                height: 100
                focusRingRadius: Style.radiusMedium
                Accessible.name: qsTr("Add a picture")
                onClicked: root.pushSheet("PictureSourceSheet", { picker: root.picker })

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    radius: Style.radiusMedium
                    border.width: 3
                    border.color: Style.colorPrimary

                    RoundedImage {
                        objectName: "addImagePicture"
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: Style.radiusSmall
                        source: "qrc:/assets/add_images.png"
                    }
                }
            }

            ListView {
                id: imageList
                objectName: "reviewImages"
                x: addTile.width + Style.spacingSmall
                width: Math.max(0, parent.width - x)
                height: parent.height
                orientation: ListView.Horizontal
                spacing: Style.spacingSmall
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.controller.images

                delegate: ReviewImageTile {
                    onRemoveRequested: index => {
                        root.controller.askToRemove(index);
                        removeDialog.open();
                    }
                }
            }
        }

        PulsingButton {
            id: rateButton
            objectName: "rateItButton"
            Layout.fillWidth: true
            Layout.margins: Style.spacingLarge
            Layout.topMargin: 2 * Style.spacingLarge
            text: qsTr("Rate It")
            // Nothing to send it to.
            onClicked: {}
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeImageDialog"
        parent: root
        title: qsTr("Remove Image!")
        message: qsTr("Are you sure you want to remove this image!")
        negativeText: qsTr("No")
        positiveText: qsTr("Yes")
        negativeWidth: 60
        positiveWidth: 80
        onPositiveClicked: root.controller.confirmRemoval()
        // A tap outside or back only closes it; the next badge asks again.
        onNegativeClicked: root.controller.keep()
    }

    component Heading: StyledText {
        Layout.fillWidth: true
        textStyle: Style.boldLargeTextStyle
        textColor: Style.colorPrimary
        Accessible.role: Accessible.Heading
    }
    component SampleValue: StyledText {
        Layout.fillWidth: true
        textColor: Style.colorAccent
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
