import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: notificationPage; NotificationScreen {} }

    PageHarness {
        name: "Notifications"
        when: windowShown

        function test_threeEntriesTwoDividers() {
            const page = open(notificationPage, {}, "NotificationScreen").page;
            compare(findChild(page, "notificationList").count, 3);
            const entries = visibleNamed(page, "notificationEntry");
            compare(entries.length, 3);
            compare(visibleNamed(page, "notificationDivider").length, 2);
            // None before the first entry, one above each of the others.
            verify(!findChild(entries[0], "notificationDivider").visible);
            compare(visibleNamed(page, "notificationTitle").map(t => t.text), ["Hair Color", "Hair Color", "Hair Color"]);
            for (const body of visibleNamed(page, "notificationBody"))
                compare(body.text, "It is a long established fact that a reader will be distracted");
            const date = visibleNamed(page, "notificationDate")[0];
            compare(date.text, "13 Aug 2021");
            // At the right edge, inside the 16 of padding.
            compare(date.mapToItem(page, date.width, 0).x, page.width - 16);
            const divider = visibleNamed(page, "notificationDivider")[0];
            compare(divider.height, 16 + 2);
        }

        // On a narrow layout the body wraps to two lines and is then cut.
        function test_narrowLayout() {
            const page = open(notificationPage, {}, "NotificationScreen", 200).page;
            const body = visibleNamed(page, "notificationBody")[0];
            compare(body.lineCount, 2);
            verify(body.truncated);
        }

        function test_entriesDoNothing() {
            const opened = open(notificationPage, {}, "NotificationScreen");
            const depth = opened.harness.navigator.depth;
            mouseClick(visibleNamed(opened.page, "notificationEntry")[1]);
            wait(50);
            compare(opened.harness.navigator.depth, depth);
        }
    }
}
