import QtQuick
import QtTest
import Orvane

Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "HomeShell"
        when: windowShown
        width: 450
        height: 900

        Component { id: homeComponent; HomeScreen { width: 450; height: 900 } }

        function test_tabs() {
            const home = createTemporaryObject(homeComponent, stage);
            const title = findChild(home, "appBarTitle");
            const body = findChild(home, "homeBody");
            compare(title.text, "Home");
            compare(body.item.objectName, "DashboardScreen");
            verify(!findChild(home, "appBarBack").parent.visible);
            const firstDashboard = body.item;

            const tabs = [["Appointment", "AppointmentScreen"], ["Notification", "NotificationScreen"],
                          ["Settings", "SettingsScreen"]];
            for (let i = 0; i < tabs.length; ++i) {
                mouseClick(findChild(home, "barItem" + (i + 1)));
                compare(title.text, tabs[i][0]);
                compare(body.item.objectName, tabs[i][1]);
            }
            // Settings tapped again: body unchanged.
            const settings = body.item;
            mouseClick(findChild(home, "barItem3"));
            compare(body.item, settings);
            mouseClick(findChild(home, "barItem0"));
            compare(title.text, "Home");
            compare(body.item.objectName, "DashboardScreen");
            verify(body.item !== firstDashboard);
        }

        function test_titleFallsBackToHome() {
            const home = createTemporaryObject(homeComponent, stage);
            home.home.selectedTab = 7;
            compare(findChild(home, "appBarTitle").text, "Home");
            compare(findChild(home, "homeBody").item.objectName, "DashboardScreen");
        }
}
}
