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

        Column {
            id: column
            width: scroller.width

            AccountPageHeader {
                title: "Login"
                page: root
            }

            LabelledEntryBox {
                label: "Email"
                hint: "Enter email address"
                spaceBelow: 8
            }

            LabelledEntryBox {
                label: "Password"
                hint: "Enter password"
                password: true
                trailingIcon: "visibility"
                spaceBelow: 16
            }

            Item {
                width: column.width
                height: forgot.implicitHeight
                StyledText {
                    id: forgot
                    objectName: "forgotPassword"
                    anchors.right: parent.right
                    anchors.rightMargin: 32
                    textStyle: Style.smallMediumTextStyle
                    font.underline: true
                    text: "Forgot password?"
                    Accessible.role: Accessible.Link
                    Accessible.name: forgot.text
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        // The password recovery page arrives with the account pages.
                        onClicked: {}
                    }
                }
            }

            // The button's margin of 16 and 16 more above it.
            Item { width: 1; height: 32 }

            PulsingButton {
                objectName: "loginButton"
                x: 16
                width: column.width - 32
                text: "Login"
                onClicked: root.pushPageAndRemoveAll("HomeScreen", {}, RouteKind.SlideRight)
            }

            Item { width: 1; height: 16 + 8 }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                StyledText {
                    anchors.baseline: register.baseline
                    textStyle: Style.mediumTextStyle
                    textColor: Style.colorAccent
                    text: "You don't have an account?"
                }
                StyledText {
                    id: register
                    objectName: "registerLink"
                    textStyle: Style.boldLargeTextStyle
                    textColor: Style.colorAccent
                    text: " Register"
                    Accessible.role: Accessible.Link
                    Accessible.name: "Register"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        // The registration page arrives with the account pages.
                        onClicked: {}
                    }
                }
            }

            Item { width: 1; height: 32 }
        }
    }
}
