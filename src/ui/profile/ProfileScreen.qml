import QtQuick
import Orvane

// Profile editing: a picture from the camera or the gallery, personal and address details.
// Nothing is kept or sent; "Save" goes on to the code entry page.
// Not a bound-component file: Qt 6.4 refuses to let a Loader create a bound component.
ScaffoldPage {
    id: root
    objectName: "ProfileScreen"

    readonly property ProfileController controller: ProfileController {}
    readonly property PicturePicker picker: PicturePickers.create(root)

    title: qsTr("Profile")

    Connections {
        target: root.picker
        function onPicked(path: string) { root.controller.setPicked(path); }
    }

    // The content column, with a margin of 16 all round.
    Column {
        x: Style.pageMargin
        width: parent.width - 2 * Style.pageMargin
        topPadding: Style.pageMargin
        bottomPadding: Style.pageMargin

        // The picture block: 16 above it and a margin of 16 around it.
        Item {
            width: parent.width
            height: picture.height + 3 * Style.spacingLarge

            ProfilePicture {
                id: picture
                objectName: "profilePicture"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2 * Style.spacingLarge
                source: root.controller.pictureSource
                picked: root.controller.hasPicked
                onEditClicked: root.pushSheet("PictureSourceSheet", { picker: root.picker })
            }
        }

        // 16 above the first section.
        Column {
            objectName: "sections"
            width: parent.width
            topPadding: Style.spacingLarge

            ExpandableSection {
                objectName: "profileDetails"
                title: qsTr("Profile Details")
                expanded: root.controller.profileDetailsExpanded
                onToggled: root.controller.toggleProfileDetails()
                Loader {
                    objectName: "sectionContent"
                    width: parent.width
                    active: root.controller.profileDetailsExpanded
                    sourceComponent: Column {
                        ProfileEntry { label: qsTr("First Name"); hint: qsTr("Enter First Name") }
                        ProfileEntry { label: qsTr("Last Name"); hint: qsTr("Enter Last Name") }
                        ProfileEntry { label: qsTr("Email"); hint: qsTr("Enter email address") }
                        ProfileEntry { label: qsTr("Mobile No."); hint: qsTr("Enter mobile No.") }
                        ProfileEntry { label: qsTr("Gender"); hint: qsTr("Enter gender") }
                    }
                }
            }

            ExpandableSection {
                objectName: "addressDetails"
                title: qsTr("Address Details")
                expanded: root.controller.addressDetailsExpanded
                onToggled: root.controller.toggleAddressDetails()
                Loader {
                    objectName: "sectionContent"
                    width: parent.width
                    active: root.controller.addressDetailsExpanded
                    sourceComponent: Column {
                        id: address
                        ProfileEntry { label: qsTr("Address Line 1"); hint: qsTr("Enter Address Line 1") }
                        ProfileEntry { label: qsTr("Address Line 2"); hint: qsTr("Enter Address Line 2") }
                        Row {
                            spacing: Style.spacingLarge
                            ProfileEntry {
                                width: (address.width - Style.spacingLarge) / 2
                                label: qsTr("City/District")
                                hint: qsTr("Enter City/District")
                            }
                            ProfileEntry {
                                width: (address.width - Style.spacingLarge) / 2
                                label: qsTr("State/Province")
                                hint: qsTr("Enter State/Province")
                            }
                        }
                        Row {
                            spacing: Style.spacingLarge
                            ProfileEntry {
                                width: (address.width - Style.spacingLarge) / 2
                                label: qsTr("Postal Code")
                                hint: qsTr("Enter Postal Code")
                            }
                            ProfileEntry {
                                width: (address.width - Style.spacingLarge) / 2
                                label: qsTr("Country")
                                hint: qsTr("Enter Country")
                            }
                        }
                    }
                }
            }
        }

        // 16 of space, then the button inside its margin of 16.
        Column {
            width: parent.width
            topPadding: Style.spacingLarge + Style.pageMargin
            bottomPadding: Style.pageMargin

            PulsingButton {
                objectName: "saveButton"
                x: Style.pageMargin
                width: parent.width - 2 * Style.pageMargin
                text: qsTr("Save")
                onClicked: root.pushPage("VerifyOtpScreen", {}, RouteKind.SlideRight)
            }
        }
    }

    component ProfileEntry: LabelledEntryBox {
        labelInset: Style.pageMargin
        boxMargin: 0
        spaceBelow: Style.spacingSmall
    }
}
