import QtQuick
import Orvane

// The settings tab: five menu rows. The switch only moves and says so; logout asks and
// then stays, since no account is signed in.
AppPage {
    id: root
    pageTitle: qsTr("Settings")
    objectName: "SettingsScreen"

    readonly property SettingsController settings: SettingsController {
        onMessageRequested: message => root.showSnack(message)
    }

    StandardBackdrop {}

    Column {
        id: menu
        width: root.width

        SettingsRow {
            objectName: "profileRow"
            width: menu.width
            topInsetExtra: Style.spacingSmall
            iconName: "people_outlined"
            text: qsTr("Profile")
            onClicked: root.pushPage("ProfileScreen", {}, RouteKind.SlideRight)
        }

        DividerLine {
            width: menu.width
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall
        }

        SettingsRow {
            objectName: "pastAppointmentRow"
            width: menu.width
            iconName: "calendar_today"
            text: qsTr("Past Appointment")
            onClicked: root.pushPage("PastAppointmentScreen", {}, RouteKind.SlideRight)
        }

        DividerLine {
            width: menu.width
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall
        }

        // Only the switch takes taps on this row.
        Item {
            objectName: "notificationsRow"
            width: menu.width
            height: Math.max(notificationSwitch.height, notificationsLabel.implicitHeight)

            AppIcon {
                id: bell
                x: Style.pageMargin
                anchors.verticalCenter: parent.verticalCenter
                name: "notifications_active_outlined"
                color: Style.colorPrimary
            }

            StyledText {
                id: notificationsLabel
                objectName: "notificationsLabel"
                x: bell.x + bell.width + Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                textStyle: Style.boldTextStyle
                text: qsTr("Notifications")
            }

            NotificationSwitch {
                id: notificationSwitch
                objectName: "notificationsSwitch"
                anchors.right: parent.right
                anchors.rightMargin: Style.pageMargin
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Notifications")
                on: root.settings.notificationsOn
                onClicked: root.settings.notificationsOn = !root.settings.notificationsOn
            }
        }

        DividerLine {
            width: menu.width
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall
        }

        SettingsRow {
            objectName: "changePasswordRow"
            width: menu.width
            iconName: "password"
            text: qsTr("Change Password")
            onClicked: root.pushPage("ChangePasswordScreen", {}, RouteKind.SlideRight)
        }

        DividerLine {
            width: menu.width
            topPadding: Style.spacingSmall
            bottomPadding: Style.spacingSmall
        }

        SettingsRow {
            objectName: "logoutRow"
            width: menu.width
            iconName: "logout"
            text: qsTr("Logout")
            onClicked: logoutDialog.open()
        }
    }

    // Both answers only close it: there is no account to sign out of. It covers the whole
    // shell around this tab (its app bar and bottom bar too).
    ConfirmDialog {
        id: logoutDialog
        objectName: "logoutDialog"
        parent: root.parent && root.parent.parent ? root.parent.parent : root
        title: qsTr("Logout!")
        message: qsTr("Are you sure you want to logout now?")
        negativeText: qsTr("Cancel")
        positiveText: qsTr("Ok")
        negativeWidth: 100
        positiveWidth: 80
    }
}
