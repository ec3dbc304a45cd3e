import QtQuick
import Orvane

// Sign-in page. Nothing typed is checked or kept: "Login" always enters the app.
AppPage {
    id: root
    objectName: "LoginScreen"

    StandardBackdrop {}

    Flickable {
        id: scroller
        objectName: "loginScroller"
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The on-screen keyboard shortens the body so the column can scroll above it.
        // Qt 6.4's type information types Qt.inputMethod as a plain QObject.
        // qmllint disable
        bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
        // qmllint enable

        // Children in reading order, which is also the Tab order.
        Column {
            id: column
            width: scroller.width
            bottomPadding: Style.spacingHuge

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
            }

            // The link keeps to the right.
            Item {
                width: column.width
                height: forgot.height

                TapButton {
                    id: forgot
                    objectName: "forgotPasswordButton"
                    anchors.right: parent.right
                    anchors.rightMargin: Style.pageMarginWide
                    text: qsTr("Forgot password?")
                    Accessible.role: Accessible.Link
                    // The password recovery page arrives with the account pages.
                    onClicked: {}

                    contentItem: StyledText {
                        objectName: "forgotPassword"
                        textStyle: Style.smallMediumTextStyle
                        font.underline: true
                        text: forgot.text
                    }
                }
            }

            // Above the button, its margin of 16 and 16 more.
            Column {
                width: column.width
                topPadding: Style.spacingHuge
                spacing: Style.spacingLarge + Style.spacingSmall

                PulsingButton {
                    objectName: "loginButton"
                    x: Style.pageMargin
                    width: column.width - 2 * Style.pageMargin
                    text: qsTr("Login")
                    onClicked: root.pushPageAndRemoveAll("HomeScreen", {}, RouteKind.SlideRight)
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    StyledText {
                        anchors.baseline: register.baseline
                        textStyle: Style.mediumTextStyle
                        textColor: Style.colorAccent
                        text: qsTr("You don't have an account?")
                    }
                    TapButton {
                        id: register
                        objectName: "registerButton"
                        baselineOffset: register.contentItem.baselineOffset
                        text: qsTr("Register")
                        Accessible.role: Accessible.Link
                        // The registration page arrives with the account pages.
                        onClicked: {}

                        contentItem: StyledText {
                            objectName: "registerLink"
                            textStyle: Style.boldLargeTextStyle
                            textColor: Style.colorAccent
                            text: qsTr(" Register")
                        }
                    }
                }
            }
        }
    }
}
