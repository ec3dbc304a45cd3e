import QtQuick
import Orvane

// The six-digit code page. No code is compared: "Verify" always goes on.
AccountPage {
    id: root
    pageTitle: qsTr("Verify Account")
    objectName: "VerifyOtpScreen"
    columnBottomPadding: Style.spacingHuge

    readonly property alias code: codeEntry.controller

    // The entry takes the focus as soon as the page has arrived (input reaches only pages
    // that have settled).
    onEnabledChanged: if (root.enabled) codeEntry.takeFocus()
    // And again when the page above it has gone.
    onShown: codeEntry.takeFocus()
    Component.onCompleted: if (root.enabled) codeEntry.takeFocus()

    AccountPageHeader {
        title: qsTr("Verify Account")
        page: root
    }

    StyledText {
        objectName: "verifyExplanation"
        width: parent.width
        leftPadding: Style.pageMarginWide
        rightPadding: Style.pageMarginWide
        // The code entry comes 32 below.
        bottomPadding: Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: Style.mediumTextStyle
        text: qsTr("Enter your 6-digit code which is sent to your email")
    }

    CodeEntry {
        id: codeEntry
        objectName: "codeEntry"
        anchors.horizontalCenter: parent.horizontalCenter
        onAccepted: verify.clicked()
    }

    // The button inside its margin of 16 and 32 more above; the line 8 below the margin.
    Column {
        width: parent.width
        topPadding: Style.pageMargin + Style.spacingHuge
        spacing: Style.pageMargin + Style.spacingSmall

        PulsingButton {
            id: verify
            objectName: "verifyButton"
            x: Style.pageMargin
            width: parent.width - 2 * Style.pageMargin
            text: qsTr("Verify")
            // On this page the arrow grows for 2 s, then vanishes at once.
            sawTooth: true
            onClicked: root.pushPage("VerifyScreen", {}, RouteKind.SlideRight)
        }

        AccountLinkLine {
            anchors.horizontalCenter: parent.horizontalCenter
            prompt: qsTr("Don't receive the OTP?")
            linkText: qsTr(" Resend OTP")
            linkName: qsTr("Resend OTP")
            linkObjectName: "resendButton"
            linkTextObjectName: "resendLink"
            // No back end: there is nothing to send again.
            onActivated: {}
        }
    }
}
