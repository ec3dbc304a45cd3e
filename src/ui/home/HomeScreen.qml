import QtQuick
import Orvane

// The signed-in frame: the tab's title, the tab's screen, and the animated bottom bar.
// A tab's screen is created when its tab is selected and destroyed when it is left.
AppPage {
    id: root
    pageTitle: root.home.title
    objectName: "HomeScreen"

    readonly property HomeController home: HomeController {}

    Rectangle {
        anchors.fill: parent
        color: Style.white
    }

    StandardAppBar {
        id: appBar
        width: parent.width
        title: root.home.title
        showBack: false
    }

    Loader {
        id: body
        objectName: "homeBody"
        anchors.top: appBar.bottom
        anchors.bottom: bar.top
        width: parent.width
        sourceComponent: [dashboard, appointment, notification, settings][root.home.body]
        // Tab screens push their pages on the shell's navigator, as the shell's route.
        onLoaded: {
            body.item.navigator = Qt.binding(() => root.navigator);
            body.item.routeId = Qt.binding(() => root.routeId);
        }
    }

    Component {
        id: dashboard
        DashboardScreen {}
    }
    Component {
        id: appointment
        AppointmentScreen {}
    }
    Component {
        id: notification
        NotificationScreen {}
    }
    Component {
        id: settings
        SettingsScreen {}
    }

    AnimatedBottomBar {
        id: bar
        objectName: "homeBottomBar"
        width: parent.width
        anchors.bottom: parent.bottom
        animationDuration: 400
        barStyle: BarStyle { size: 28; fontWeight: 600 }
        items: [
            BarItem { label: qsTr("Home"); icon: "home"; color: Style.colorPrimary },
            BarItem { label: qsTr("Appointment"); icon: "calendar_today"; color: Style.colorPrimary },
            BarItem { label: qsTr("Notification"); icon: "message"; color: Style.colorPrimary },
            BarItem { label: qsTr("Settings"); icon: "settings"; color: Style.colorPrimary }
        ]
        // The bar keeps its own selection and the shell its own selected tab: the bar is a
        // self-contained control, and the shell only hears which item was tapped.
        onItemTapped: tapped => root.home.selectedTab = tapped
    }

    // Shadow above the bar.
    Rectangle {
        anchors.bottom: bar.top
        width: parent.width
        height: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#18000000" }
        }
    }
}
