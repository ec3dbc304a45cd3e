import QtQuick
import Orvane

// Password recovery. Nothing is sent: "Send" leaves the page as it is.
AccountPage {
    id: root
    pageTitle: qsTr("Forgot Password")
    objectName: "ForgotPasswordScreen"

    AccountPageHeader {
        title: qsTr("Forgot Password")
        page: root
        spaceBelowTitle: 0
    }

    StyledText {
        objectName: "forgotExplanation"
        width: parent.width
        padding: Style.pageMargin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: Style.smallMediumTextStyle
        text: qsTr("Enter your email. So, we can help you to recover your password")
    }

    LabelledEntryBox {
        topPadding: Style.spacingLarge
        label: qsTr("Email")
        hint: qsTr("Enter email address")
        spaceBelow: Style.pageMargin
        onAccepted: send.clicked()
    }

    // The button's margin of 16 all round, and 16 more above it.
    Column {
        width: parent.width
        topPadding: Style.pageMargin + Style.spacingLarge
        bottomPadding: Style.pageMargin

        PulsingButton {
            id: send
            objectName: "sendButton"
            x: Style.pageMargin
            width: parent.width - 2 * Style.pageMargin
            text: qsTr("Send")
            // No back end: there is nothing to send to.
            onClicked: {}
        }
    }
}
