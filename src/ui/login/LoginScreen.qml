import QtQuick
import Orvane

// Sign-in page. Nothing typed is checked or kept: "Login" always enters the app.
AccountPage {
    id: root
    pageTitle: qsTr("Login")
    objectName: "LoginScreen"
    columnBottomPadding: Style.spacingHuge

    AccountPageHeader {
        title: qsTr("Login")
        page: root
    }

    LabelledEntryBox {
        label: qsTr("Email")
        hint: qsTr("Enter email address")
        spaceBelow: Style.spacingSmall
    }

    LabelledEntryBox {
        label: qsTr("Password")
        hint: qsTr("Enter password")
        password: true
        trailingIcon: "visibility"
        spaceBelow: Style.spacingLarge
        onAccepted: login.clicked()
    }

    // The link keeps to the right.
    Item {
        width: parent.width
        height: forgot.height

        TapButton {
            id: forgot
            objectName: "forgotPasswordButton"
            anchors.right: parent.right
            anchors.rightMargin: Style.pageMarginWide
            text: qsTr("Forgot password?")
            Accessible.role: Accessible.Link
            onClicked: root.pushPage("ForgotPasswordScreen", {}, RouteKind.SlideRight)

            contentItem: StyledText {
                objectName: "forgotPassword"
                textStyle: Style.smallMediumTextStyle
                font.underline: true
                text: forgot.text
            }
        }
    }

    // Above the button, its margin of 16 and 16 more; the line 8 below the margin.
    Column {
        width: parent.width
        topPadding: Style.spacingHuge
        spacing: Style.spacingLarge + Style.spacingSmall

        PulsingButton {
            id: login
            objectName: "loginButton"
            x: Style.pageMargin
            width: parent.width - 2 * Style.pageMargin
            text: qsTr("Login")
            onClicked: root.pushPageAndRemoveAll("HomeScreen", {}, RouteKind.SlideRight)
        }

        AccountLinkLine {
            anchors.horizontalCenter: parent.horizontalCenter
            prompt: qsTr("You don't have an account?")
            linkText: qsTr(" Register")
            linkName: qsTr("Register")
            linkObjectName: "registerButton"
            linkTextObjectName: "registerLink"
            onActivated: root.pushPage("RegisterScreen", {}, RouteKind.SlideRight)
        }
    }
}
