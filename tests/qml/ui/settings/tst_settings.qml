import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: stage
    width: 450
    height: 900

    PageHarness {
        id: t
        name: "Settings"

        property Item home
        property Item settings

        // The settings tab of a home shell that is the only page.
        function init() {
            t.home = t.openAlone("HomeScreen");
            mouseClick(findChild(t.home, "barItem3"));
            t.settings = findChild(t.home, "homeBody").item;
            compare(t.settings.objectName, "SettingsScreen");
        }

        function test_rows_data() {
            return [
                { tag: "profile", row: "profileRow", text: "Profile", icon: "people_outlined" },
                { tag: "past appointment", row: "pastAppointmentRow", text: "Past Appointment", icon: "calendar_today" },
                { tag: "change password", row: "changePasswordRow", text: "Change Password", icon: "password" },
                { tag: "logout", row: "logoutRow", text: "Logout", icon: "logout" },
            ];
        }

        function test_rows(data) {
            const row = findChild(t.settings, data.row);
            compare(row.text, data.text);
            compare(row.iconName, data.icon);
            compare(row.width, t.settings.width);
            compare(row.Accessible.name, data.text);
        }

        function test_layout() {
            const rows = ["profileRow", "pastAppointmentRow", "notificationsRow", "changePasswordRow", "logoutRow"]
                .map(name => findChild(t.settings, name));
            const menu = rows[0].parent;
            let dividers = 0;
            for (let i = 0; i < menu.children.length; ++i) {
                const child = menu.children[i];
                if (child instanceof DividerLine) {
                    ++dividers;
                    compare(child.width, t.settings.width);
                    compare(child.topPadding, 8);
                    compare(child.bottomPadding, 8);
                    // Every divider sits between two rows.
                    verify(i > 0 && i < menu.children.length - 1);
                    verify(!(menu.children[i - 1] instanceof DividerLine));
                }
            }
            compare(dividers, 4);
            // The rows keep the reading order; only the switch row has no inset above and below.
            for (let i = 1; i < rows.length; ++i)
                verify(rows[i].y > rows[i - 1].y);
            compare(rows[2].height, findChild(t.settings, "notificationsSwitch").height);
            compare(rows[0].height - rows[1].height, 8);
            compare(findChild(t.settings, "notificationsLabel").text, "Notifications");
        }

        // A pressed row shows its ripple across its whole width and nowhere else.
        function test_rippleStaysInItsRow() {
            const row = findChild(t.settings, "changePasswordRow");
            const above = findChild(t.settings, "pastAppointmentRow");
            const at = (item, x, y) => { const p = item.mapToItem(t.root, x, y); return [Math.round(p.x), Math.round(p.y)]; };
            const inRow = [at(row, 4, row.height / 2), at(row, row.width - 4, row.height / 2)];
            const outside = [at(above, 4, above.height / 2), at(above, above.width / 2, 4)];
            const before = grabImage(t.root);
            mousePress(row, row.width / 2, row.height / 2);
            wait(400);
            const during = grabImage(t.root);
            mouseRelease(row, row.width / 2, row.height / 2);
            for (const [x, y] of inRow)
                verify(!Qt.colorEqual(during.pixel(x, y), before.pixel(x, y)), "no ripple at " + x + "," + y);
            for (const [x, y] of outside)
                verify(Qt.colorEqual(during.pixel(x, y), before.pixel(x, y)), "ripple spilt to " + x + "," + y);
        }

        function test_switchStartsOffAndTellsEachFlipInOrder() {
            const sw = findChild(t.settings, "notificationsSwitch");
            verify(!sw.on);
            compare(t.settings.snackBar === null || t.settings.snackBar === undefined, true);
            mouseClick(sw);
            verify(sw.on);
            mouseClick(sw);
            verify(!sw.on);
            const snack = t.settings.snackBar;
            verify(snack);
            compare(snack.text, "Notification On");
            tryVerify(() => snack.text === "Notification Off", 10000);
            verify(snack.showing);
        }

        function test_switchTrackColours() {
            const sw = findChild(t.settings, "notificationsSwitch");
            const track = findChild(sw, "switchTrack");
            compare(findChild(sw, "switchFace").scale, 0.8);
            verify(!Qt.colorEqual(track.color, Style.colorPrimary));
            mouseClick(sw);
            tryVerify(() => Qt.colorEqual(track.color, Style.colorPrimary));
        }

        function test_labelAndIconOfNotificationsAreInert() {
            const sw = findChild(t.settings, "notificationsSwitch");
            const row = findChild(t.settings, "notificationsRow");
            mouseClick(findChild(t.settings, "notificationsLabel"));
            mouseClick(row, 28, row.height / 2);
            wait(100);
            verify(!sw.on);
            compare(t.settings.snackBar === null || t.settings.snackBar === undefined, true);
        }

        function test_switchByKeyboard() {
            const sw = findChild(t.settings, "notificationsSwitch");
            sw.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            verify(sw.on);
            keyClick(Qt.Key_Return);
            verify(!sw.on);
        }

        function test_logoutDialog_data() {
            return [
                { tag: "ok", button: "dialogPositive" },
                { tag: "cancel", button: "dialogNegative" },
                { tag: "outside", button: "" },
            ];
        }

        function test_logoutDialog(data) {
            mouseClick(findChild(t.settings, "logoutRow"));
            const dialog = findChild(t.home, "logoutDialog");
            verify(dialog.opened);
            compare(findChild(dialog, "dialogTitle").text, "Logout!");
            compare(findChild(dialog, "dialogMessage").text, "Are you sure you want to logout now?");
            compare(findChild(dialog, "dialogNegative").text, "Cancel");
            compare(findChild(dialog, "dialogNegative").width, 100);
            compare(findChild(dialog, "dialogPositive").text, "Ok");
            compare(findChild(dialog, "dialogPositive").width, 80);
            if (data.button.length > 0)
                mouseClick(findChild(dialog, data.button));
            else
                mouseClick(findChild(dialog, "dialogBarrier"), 10, 10);
            verify(!dialog.opened);
            wait(400);
            compare(t.nav.count, 1);
            compare(t.topPage(), t.home);
            compare(findChild(t.root, "LoginScreen"), null);
            compare(findChild(t.home, "homeBody").item, t.settings);
        }

        function test_tabOrder() {
            t.checkTabOrder(t.settings, ["profileRow", "pastAppointmentRow", "notificationsSwitch",
                                         "changePasswordRow", "logoutRow"]);
            verify(findChild(findChild(t.settings, "changePasswordRow"), "focusRing").visible);
        }

        // Escape closes the open dialog first; the shell stays.
        function test_escapeClosesTheDialog() {
            const row = findChild(t.settings, "logoutRow");
            row.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            const dialog = findChild(t.home, "logoutDialog");
            verify(dialog.opened);
            keyClick(Qt.Key_Escape);
            verify(!dialog.opened);
            wait(400);
            compare(t.nav.count, 1);
            compare(t.topPage(), t.home);
        }

        function test_changePasswordRowAndBackKeepsTheSwitch() {
            mouseClick(findChild(t.settings, "notificationsSwitch"));
            mouseClick(findChild(t.settings, "changePasswordRow"));
            t.settle();
            compare(t.topPage().objectName, "ChangePasswordScreen");
            compare(t.topKind(), RouteKind.SlideRight);
            keyClick(Qt.Key_Escape);
            t.settle();
            compare(t.topPage(), t.home);
            compare(findChild(t.home, "homeBody").item, t.settings);
            verify(findChild(t.settings, "notificationsSwitch").on);
        }

        // Rows that open their pages.
        function test_rowsOpenTheirPages_data() {
            return [
                { tag: "profile", row: "profileRow", screen: "ProfileScreen" },
                { tag: "past appointment", row: "pastAppointmentRow", screen: "PastAppointmentScreen" },
            ];
        }

        function test_rowsOpenTheirPages(data) {
            mouseClick(findChild(t.settings, data.row));
            t.settle();
            compare(t.topPage().objectName, data.screen);
            compare(t.topKind(), RouteKind.SlideRight);
        }
    }
}
