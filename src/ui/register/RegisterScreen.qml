import QtQuick
import Orvane

// Sign-up page. Nothing typed is checked or kept: "Register" always goes on to the code.
AccountPage {
    id: root
    pageTitle: qsTr("Register")
    objectName: "RegisterScreen"
    columnBottomPadding: Style.spacingHuge

    AccountPageHeader {
        title: qsTr("Register")
        page: root
    }

    LabelledEntryBox {
        label: qsTr("Name")
        hint: qsTr("Enter name")
    }

    LabelledEntryBox {
        label: qsTr("Email")
        hint: qsTr("Enter email address")
    }

    LabelledEntryBox {
        label: qsTr("Password")
        hint: qsTr("Enter password")
        password: true
        trailingIcon: "visibility"
    }

    LabelledEntryBox {
        label: qsTr("Mobile No.")
        hint: qsTr("Enter mobile No.")
        onAccepted: register.clicked()
    }

    AcceptanceRow {
        objectName: "acceptanceRow"
        width: parent.width
    }

    // The button inside its margin of 16; the line 8 below the margin.
    Column {
        width: parent.width
        topPadding: Style.pageMargin
        spacing: Style.pageMargin + Style.spacingSmall

        PulsingButton {
            id: register
            objectName: "registerButton"
            x: Style.pageMargin
            width: parent.width - 2 * Style.pageMargin
            text: qsTr("Register")
            onClicked: root.pushPage("VerifyOtpScreen", {}, RouteKind.SlideRight)
        }

        AccountLinkLine {
            anchors.horizontalCenter: parent.horizontalCenter
            prompt: qsTr("Already have an account?")
            linkText: qsTr(" Login")
            linkName: qsTr("Login")
            linkObjectName: "loginLinkButton"
            linkTextObjectName: "loginLink"
            // Against the other forward steps, the login page comes in from the other side.
            onActivated: root.pushPage("LoginScreen", {}, RouteKind.SlideLeft)
        }
    }
}
