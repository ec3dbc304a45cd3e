import QtQuick
import Orvane

// A new password and its confirmation. Neither is read: the button leaves the page as it is.
AccountPage {
    id: root
    pageTitle: qsTr("Change Password")
    objectName: "ChangePasswordScreen"

    AccountPageHeader {
        title: qsTr("Change Password")
        page: root
        spaceBelowTitle: Style.spacingLarge
    }

    StyledText {
        objectName: "changePasswordExplanation"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: Style.smallMediumTextStyle
        text: qsTr("Enter your new password and confirm it")
    }

    LabelledEntryBox {
        topPadding: Style.spacingHuge
        label: qsTr("New Password")
        hint: qsTr("Enter New Password")
        password: true
        trailingIcon: "visibility"
    }

    LabelledEntryBox {
        label: qsTr("Confirm Password")
        hint: qsTr("Enter Confirm Password")
        password: true
        trailingIcon: "visibility"
        onAccepted: change.clicked()
    }

    // 16 of space, then the button inside its margin of 16, then 16 more.
    Column {
        width: parent.width
        topPadding: Style.spacingLarge + Style.pageMargin
        bottomPadding: Style.pageMargin + Style.spacingLarge

        PulsingButton {
            id: change
            objectName: "changePasswordButton"
            x: Style.pageMargin
            width: parent.width - 2 * Style.pageMargin
            text: qsTr("Change Password")
            // No back end: the password is neither compared nor kept.
            onClicked: {}
        }
    }
}
