import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

// The appointment hub, the two full lists and the details page.
Item {
    id: stage
    width: 450
    height: 900

    Component { id: harnessComponent; PageHarness.Stack {} }
    Component { id: hubPage; AppointmentScreen {} }
    Component { id: currentPage; CurrentAppointmentScreen {} }
    Component { id: pastPage; PastAppointmentScreen {} }
    Component { id: detailsPage; AppointmentDetailsScreen {} }
    Component { id: openerComponent; RecordingLinkOpener {} }
    Component { id: lateCard; PastAppointmentCard { width: 0 } }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        id: tc
        name: "Appointments"
        when: windowShown

        property RecordingLinkOpener opener: null
        property var harness: null

        function init() {
            tc.opener = createTemporaryObject(openerComponent, stage);
            URLLauncherUtils.opener = tc.opener;
        }

        function cleanup() {
            URLLauncherUtils.opener = null;
            tc.harness = null;
        }

        function screens() {
            return { hub: hubPage, current: currentPage, past: pastPage, details: detailsPage };
        }

        // Pushes a screen on a fresh stack and waits until it has arrived.
        function open(which, objectName) {
            tc.harness = createTemporaryObject(harnessComponent, stage);
            tc.harness.navigator.push(screens()[which], {}, RouteKind.FadeThrough);
            let page = null;
            tryVerify(() => (page = findChild(tc.harness, objectName)) !== null, 10000, objectName);
            settled();
            waitForRendering(page);
            return page;
        }

        function settled() {
            const nav = tc.harness.navigator;
            tryVerify(() => nav.phaseOf(nav.topRouteId) === Navigator.Active, 10000);
        }

        // The depth of the stack and the kind of route that brought the top page.
        function topRoute() {
            const nav = tc.harness.navigator;
            let kind;
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.routeId === nav.topRouteId && child.pageComponent !== undefined)
                        kind = child.kind;
                    else
                        walk(child);
                }
            };
            walk(tc.harness);
            return { depth: nav.depth, kind: kind };
        }

        function visibleNamed(parent, objectName) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === objectName && child.visible)
                        found.push(child);
                    walk(child);
                }
            };
            walk(parent);
            return found;
        }

        function topPageNamed(objectName) {
            let page = null;
            tryVerify(() => (page = findChild(tc.harness, objectName)) !== null, 10000, objectName);
            settled();
            return page;
        }

        function tap(item) {
            verify(item, "item to tap");
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flickableDirection !== Flickable.HorizontalFlick) {
                    const at = item.mapToItem(p.contentItem, 0, item.height / 2);
                    p.contentY = Math.max(0, Math.min(at.y - p.height / 2, p.contentHeight - p.height));
                    break;
                }
            }
            mouseClick(item);
        }

        // A folder of its own, and a short settle after each download, over once an earlier
        // test's download of the same appointment has settled.
        function freshDownloads(writer) {
            writer.folder = writer.folder + "/run-" + Date.now() + "-" + Math.floor(Math.random() * 1e6);
            writer.settleMs = 50;
            tryCompare(writer, "busy", false, 10000);
        }

        function test_hubSections() {
            const hub = open("hub", "AppointmentScreen");
            compare(visibleNamed(hub, "currentCard").length, 3);
            compare(visibleNamed(hub, "pastCard").length, 3);
            compare(visibleNamed(hub, "sectionTitle").map(t => t.text), ["Current Appointment", "Past Appointment"]);
            compare(visibleNamed(hub, "viewAll").map(l => l.text), ["View All", "View All"]);
            compare(visibleNamed(hub, "cardDate").map(t => t.text), Array(6).fill("Jan 18"));
            compare(visibleNamed(hub, "cardTime").map(t => t.text), Array(6).fill("3:40 PM"));
            compare(visibleNamed(hub, "cardTitle").map(t => t.text), Array(6).fill("Hair Color"));
            compare(visibleNamed(hub, "cardDescription")[0].text, "Lorem ipsum is just dummy text of printing and type.");
            compare(visibleNamed(hub, "rescheduleChip").map(c => c.text), Array(3).fill("Reschedule"));
            compare(visibleNamed(hub, "writeReviewsChip").map(c => c.text), Array(3).fill("Write Reviews"));
            compare(hub.bookButton.text, "Book Appointment");
            // Cards of a section are 16 apart, and the page scrolls as a whole.
            const cards = visibleNamed(hub, "currentCard");
            compare(cards[1].y - (cards[0].y + cards[0].height), 16);
            verify(hub.page.contentHeight > hub.page.height);
        }

        function test_lists_data() {
            return [
                { tag: "current", which: "current", page: "CurrentAppointmentScreen", list: "currentList",
                  card: "currentCard", count: 15, title: "Current Appointment" },
                { tag: "past", which: "past", page: "PastAppointmentScreen", list: "pastList",
                  card: "pastCard", count: 3, title: "Past Appointment" }
            ];
        }

        function test_lists(data) {
            const page = open(data.which, data.page);
            compare(findChild(page, "appBarTitle").text, data.title);
            const list = findChild(page, data.list);
            compare(list.count, data.count);
            // Cards are built as they come into view, 16 apart, none after the last.
            if (data.count > 5)
                verify(visibleNamed(list, data.card).length < data.count);
            list.positionViewAtEnd();
            waitForRendering(list);
            const last = list.itemAtIndex(data.count - 1);
            verify(last);
            compare(last.objectName, data.card);
            const before = list.itemAtIndex(data.count - 2);
            compare(last.y - (before.y + before.height), 16);
            compare(list.contentHeight, last.y + last.height - list.originY);
        }

        function test_viewAll_data() {
            return [
                { tag: "current", index: 0, page: "CurrentAppointmentScreen" },
                { tag: "past", index: 1, page: "PastAppointmentScreen" }
            ];
        }

        function test_viewAll(data) {
            const hub = open("hub", "AppointmentScreen");
            tap(visibleNamed(hub, "viewAll")[data.index]);
            topPageNamed(data.page);
            compare(topRoute().depth, 2);
            compare(topRoute().kind, RouteKind.SlideRight);
        }

        function test_currentCardRoutes_data() {
            return [
                { tag: "chip", via: "chip", kind: RouteKind.SlideRight },
                { tag: "menu Reschedule", via: "menu", kind: RouteKind.SlideLeft },
                { tag: "menu by keyboard", via: "menu keys", kind: RouteKind.SlideLeft }
            ];
        }

        function test_currentCardRoutes(data) {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "currentCard")[1];
            if (data.via === "chip") {
                tap(findChild(card, "rescheduleChip"));
            } else if (data.via === "menu") {
                tap(findChild(card, "menuButton"));
                const item = findChild(card, "menuReschedule");
                tryVerify(() => item && item.visible && item.width > 0);
                compare(item.text, "Reschedule");
                mouseClick(item);
            } else {
                findChild(card, "menuButton").forceActiveFocus(Qt.TabFocusReason);
                keyClick(Qt.Key_Space);
                const item = findChild(card, "menuReschedule");
                tryVerify(() => item && item.visible);
                keyClick(Qt.Key_Down);
                verify(item.highlighted);
                keyClick(Qt.Key_Return);
            }
            topPageNamed("RescheduleAppointmentScreen");
            compare(topRoute().depth, 2);
            compare(topRoute().kind, data.kind);
        }

        function test_menuLook() {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "currentCard")[0];
            tap(findChild(card, "menuButton"));
            const reschedule = findChild(card, "menuReschedule");
            const cancel = findChild(card, "menuCancel");
            tryVerify(() => reschedule && reschedule.visible && reschedule.height > 0);
            compare(reschedule.height, 48);
            compare(cancel.height, 48);
            compare(cancel.text, "Cancel");
            verify(cancel.mapToItem(stage, 0, 0).y > reschedule.mapToItem(stage, 0, 0).y);
            // What a person sees: a pink box behind white labels.
            const shot = grabImage(stage);
            const inCancel = cancel.mapToItem(stage, 4, cancel.height / 2);
            const pixel = shot.pixel(inCancel.x, inCancel.y);
            verify(Qt.colorEqual(pixel, Style.colorPrimary), "menu colour " + pixel);
            // Escape closes the menu and nothing else: the hub is still the only page.
            keyClick(Qt.Key_Escape);
            tryVerify(() => !reschedule.visible);
            compare(tc.harness.backs, 0);
            compare(topRoute().depth, 1);
        }

        function test_cancelOnlyCloses_data() {
            return [
                { tag: "No", screen: "hub", page: "AppointmentScreen", act: "dialogNegative" },
                { tag: "Yes", screen: "hub", page: "AppointmentScreen", act: "dialogPositive" },
                { tag: "tap outside", screen: "hub", page: "AppointmentScreen", act: "outside" },
                { tag: "Escape on the list", screen: "current", page: "CurrentAppointmentScreen", act: "escape" },
                { tag: "Yes on the list", screen: "current", page: "CurrentAppointmentScreen", act: "dialogPositive" }
            ];
        }

        function test_cancelOnlyCloses(data) {
            const page = open(data.screen, data.page);
            const cardsBefore = visibleNamed(page, "currentCard").length;
            const list = findChild(page, "currentList");
            const countBefore = list ? list.count : cardsBefore;
            const card = visibleNamed(page, "currentCard")[0];
            tap(findChild(card, "menuButton"));
            const cancel = findChild(card, "menuCancel");
            tryVerify(() => cancel && cancel.visible && cancel.width > 0);
            mouseClick(cancel);
            let dialog = null;
            tryVerify(() => (dialog = findChild(page, "cancelDialog")) !== null && dialog.opened);
            compare(findChild(dialog, "dialogTitle").text, "Cancel Appointment!");
            compare(findChild(dialog, "dialogMessage").text, "Are you sure you want to cancel this appointment!");
            compare(findChild(dialog, "dialogNegative").text, "No");
            compare(findChild(dialog, "dialogNegative").width, 60);
            compare(findChild(dialog, "dialogPositive").text, "Yes");
            compare(findChild(dialog, "dialogPositive").width, 80);
            // The dialog covers its page.
            compare(dialog.width, page.width);
            if (data.act === "outside")
                mouseClick(page, 10, page.height - 10);
            else if (data.act === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(findChild(dialog, data.act));
            verify(!dialog.opened);
            compare(tc.harness.backs, 0);
            compare(topRoute().depth, 1);
            // A list's delegates come and go with its layout; its model says what is listed.
            if (list)
                compare(list.count, countBefore);
            else
                compare(visibleNamed(page, "currentCard").length, cardsBefore);
            // With the dialog gone, back is the page's again.
            if (data.screen === "current") {
                keyClick(Qt.Key_Escape);
                compare(tc.harness.backs, 1);
            }
        }

        function test_links_data() {
            return [
                { tag: "hub call", screen: "hub", page: "AppointmentScreen", button: "callButton",
                  link: "tel:987987987" },
                { tag: "list call", screen: "current", page: "CurrentAppointmentScreen", button: "callButton",
                  link: "tel:0000000000" },
                { tag: "hub map", screen: "hub", page: "AppointmentScreen", button: "mapButton",
                  link: "https://www.google.com/maps/search/?api=1&query=52.516085,13.387173" },
                { tag: "list map", screen: "current", page: "CurrentAppointmentScreen", button: "mapButton",
                  link: "https://www.google.com/maps/search/?api=1&query=52.516085,13.387173" }
            ];
        }

        function test_links(data) {
            const page = open(data.screen, data.page);
            const card = visibleNamed(page, "currentCard")[0];
            tap(findChild(card, data.button));
            tryCompare(tc.opener, "opened", [data.link]);
            compare(topRoute().depth, 1);
        }

        function test_refusedLinkChangesNothing() {
            const hub = open("hub", "AppointmentScreen");
            tc.opener.refuse = true;
            const card = visibleNamed(hub, "currentCard")[0];
            tap(findChild(card, "callButton"));
            tryCompare(tc.opener, "asked", ["tel:987987987"]);
            compare(tc.opener.opened, []);
            compare(topRoute().depth, 1);
            compare(hub.snackBar, null);
        }

        function test_pastCardControls_data() {
            return [
                { tag: "card body", what: "body", opens: "AppointmentDetailsScreen" },
                { tag: "chevron side", what: "cardChevron", opens: "AppointmentDetailsScreen" },
                { tag: "Write Reviews", what: "writeReviewsChip", opens: "WriteReviewScreen" }
            ];
        }

        function test_pastCardControls(data) {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "pastCard")[2];
            if (data.what === "body")
                tap(findChild(card, "cardDate"));
            else
                tap(findChild(card, data.what));
            if (!tc.harness.navigator.componentFor(data.opens)) {
                // The review page is not in the app yet: the chip opens nothing, not the details.
                compare(topRoute().depth, 1);
                return;
            }
            topPageNamed(data.opens);
            compare(topRoute().depth, 2);
            compare(topRoute().kind, RouteKind.SlideRight);
        }

        function test_downloadSnacksInOrder() {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "pastCard")[0];
            freshDownloads(card.invoice);
            tap(findChild(card, "downloadButton"));
            // The icon opens nothing.
            compare(topRoute().depth, 1);
            const bar = hub.snackBar;
            verify(bar);
            compare(bar.text, "Download Starting...");
            compare(bar.queue.pendingCount, 1);
            compare(findChild(bar, "snackSurface").color, Style.colorPrimary);
            bar.queue.dismiss();
            // The file and the folder it went into.
            tryCompare(bar, "text", "Invoice saved as invoice-859685.pdf in " + card.invoice.folder);
            verify(card.invoice.savedPath.endsWith("/invoice-859685.pdf"));
            // Again once the messages have gone and the download has settled: a new name, the
            // earlier file stays.
            bar.queue.dismiss();
            tryCompare(bar, "showing", false);
            tryCompare(card.invoice, "busy", false, 10000);
            tap(findChild(card, "downloadButton"));
            tryCompare(bar, "text", "Download Starting...");
            bar.queue.dismiss();
            tryCompare(bar, "text", "Invoice saved as invoice-859685 (2).pdf in " + card.invoice.folder);
        }

        // Quick taps on a download: one file and each message once; once the messages have gone
        // a tap downloads again.
        function test_quickDownloadTaps_data() {
            return [
                { tag: "hub card", which: "hub", page: "AppointmentScreen", button: "downloadButton",
                  cards: 1, opening: true },
                { tag: "two hub cards of one appointment in turn", which: "hub", page: "AppointmentScreen",
                  button: "downloadButton", cards: 2, opening: true },
                { tag: "past list card", which: "past", page: "PastAppointmentScreen", button: "downloadButton",
                  cards: 1, opening: true },
                { tag: "details page", which: "details", page: "AppointmentDetailsScreen", button: "downloadInvoice",
                  cards: 0, opening: false }
            ];
        }

        function test_quickDownloadTaps(data) {
            const page = open(data.which, data.page);
            const owners = data.cards > 0 ? visibleNamed(page, "pastCard").slice(0, data.cards) : [page];
            freshDownloads(owners[0].invoice);
            for (const owner of owners)
                owner.invoice.folder = owners[0].invoice.folder;
            const queue = page.snackQueue();
            const shown = createTemporaryObject(spyComponent, tc, { target: queue, signalName: "shown" });
            const saves = owners.map(o => createTemporaryObject(spyComponent, tc, { target: o.invoice, signalName: "saved" }));
            const savesCount = () => saves.reduce((sum, spy) => sum + spy.count, 0);
            const saved = "Invoice saved as invoice-859685.pdf in " + owners[0].invoice.folder;
            const expected = data.opening ? ["Download Starting...", saved] : [saved];

            for (let i = 0; i < 5; ++i)
                tap(findChild(owners[i % owners.length], data.button));
            compare(savesCount(), 1);
            compare(topRoute().depth, 1);
            compare(queue.pendingCount, expected.length - 1);
            // Each message shows once, in order, and nothing follows them.
            for (let i = 0; i < expected.length; ++i) {
                tryCompare(queue, "showing", true);
                compare(queue.text, expected[i]);
                queue.dismiss();
            }
            tryCompare(queue, "showing", false);
            compare(queue.pendingCount, 0);
            compare(shown.signalArguments.map(args => args[0]), expected);

            // Gone and settled: the next tap is a new download, under the next free name.
            for (const owner of owners)
                tryCompare(owner.invoice, "busy", false, 10000);
            tap(findChild(owners[0], data.button));
            compare(savesCount(), 2);
            verify(owners[0].invoice.savedPath.endsWith("/invoice-859685 (2).pdf"), owners[0].invoice.savedPath);
            tryCompare(queue, "showing", true);
            compare(queue.text, data.opening ? expected[0] : saved.replace("invoice-859685.pdf", "invoice-859685 (2).pdf"));
        }

        // What floats at a page's end rises above a snack message while it shows, and comes
        // back down when it goes; a scrolling page moves up by the message's height.
        function test_snackLiftsWhatFloats_data() {
            return [
                { tag: "hub booking button", which: "hub", name: "AppointmentScreen", item: "bookAppointmentButton", fromEnd: 0 },
                { tag: "Book Again at the end of the details", which: "details", name: "AppointmentDetailsScreen", item: "bookAgain", fromEnd: 0 },
                { tag: "Book Again just below the fold", which: "details", name: "AppointmentDetailsScreen", item: "bookAgain", fromEnd: 20 },
                { tag: "reading far above the end", which: "details", name: "AppointmentDetailsScreen", item: "bookAgain", fromEnd: 200 }
            ];
        }

        function test_snackLiftsWhatFloats(data) {
            const page = open(data.which, data.name);
            const item = findChild(page, data.item);
            const flick = page.flickable;
            if (data.which !== "hub") {
                // Short enough that the page scrolls past where the row wants its end.
                page.height = flick.contentHeight - (data.fromEnd + 40) + (page.height - flick.height);
                verify(flick.contentHeight - flick.height >= data.fromEnd, "room to scroll");
                flick.contentY = flick.contentHeight - flick.height - data.fromEnd;
            }
            waitForRendering(page);
            const bottom = () => item.mapToItem(page, 0, item.height).y;
            const before = bottom();
            page.showSnack("A message");
            const bar = page.snackBar;
            tryVerify(() => bar.showing);
            const barTop = page.height - bar.height;
            // Up by the message's height: what was in view stays in view.
            tryVerify(() => Math.abs(bottom() - (before - bar.height)) < 0.5, 10000, `${bottom()} up from ${before}`);
            if (before <= page.height)
                verify(bottom() <= barTop + 0.5, `${bottom()} above ${barTop}`);
            bar.queue.dismiss();
            tryVerify(() => !bar.showing);
            tryVerify(() => Math.abs(bottom() - before) < 0.5, 10000, `back at ${before}: ${bottom()}`);
        }

        function test_downloadIntoUnwritableFolder() {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "pastCard")[0];
            freshDownloads(card.invoice);
            verify(card.invoice.save());
            // A file where the folder should be.
            card.invoice.folder = card.invoice.savedPath;
            tap(findChild(card, "downloadButton"));
            const bar = hub.snackBar;
            compare(bar.text, "Download Starting...");
            bar.queue.dismiss();
            tryCompare(bar, "text", "Could not save the invoice: the Downloads folder cannot be written.");
            compare(topRoute().depth, 1);
            compare(visibleNamed(hub, "pastCard").length, 3);
        }

        function test_hidingBookButton_data() {
            return [
                { tag: "drag", wheel: false },
                { tag: "mouse wheel", wheel: true }
            ];
        }

        function test_hidingBookButton(data) {
            const hub = open("hub", "AppointmentScreen");
            const button = hub.bookButton;
            compare(button.scale, 1);
            compare(button.opacity, 1);
            // Down the page: it shrinks and fades away.
            if (data.wheel)
                mouseWheel(hub.page, hub.width / 2, hub.height / 2, 0, -240);
            else
                mouseDrag(hub.page, hub.width / 2, hub.height - 100, 0, -300);
            tryCompare(button, "scale", 0, 10000);
            compare(button.opacity, 0);
            verify(hub.page.contentY > 0);
            // Gone, it takes no press at its place.
            tryCompare(hub.page, "moving", false, 10000);
            mouseClick(hub, button.x + button.width / 2, button.y + button.height / 2);
            compare(topRoute().depth, 1);
            // A small scroll back up: full size again.
            tryCompare(hub.page, "moving", false, 10000);
            if (data.wheel)
                mouseWheel(hub.page, hub.width / 2, hub.height / 2, 0, 120);
            else
                mouseDrag(hub.page, hub.width / 2, 300, 0, 40);
            tryCompare(button, "scale", 1, 10000);
            compare(button.opacity, 1);
            verify(button.visible);
        }

        // A download where the message would lift the booking button onto the icon just
        // pressed: a second press on that spot opens no page, and the button comes back once the
        // messages have gone.
        function test_downloadSpotStaysClear() {
            const hub = open("hub", "AppointmentScreen");
            const card = visibleNamed(hub, "pastCard")[0];
            freshDownloads(card.invoice);
            const icon = findChild(card, "downloadButton");
            const button = hub.bookButton;
            const spot = icon.mapToItem(hub, icon.width / 2, icon.height / 2);
            verify(spot.x > button.x && spot.x < button.x + button.width, "the icon is in the button's column");
            // Short enough that the button, lifted by a message, lands on the icon.
            hub.height = spot.y + Style.pageMargin + 48 + button.height / 2;
            waitForRendering(hub);
            mouseClick(hub, spot.x, spot.y);
            const bar = hub.snackBar;
            compare(bar.text, "Download Starting...");
            tryVerify(() => Math.abs(button.anchors.bottomMargin - Style.pageMargin - bar.height) < 0.5, 10000);
            tryVerify(() => hub.buttonValue === 0 || hub.buttonValue === 1, 10000);
            mouseClick(hub, spot.x, spot.y);
            compare(topRoute().depth, 1);
            while (bar.queue.showing || bar.queue.pendingCount > 0) {
                tryCompare(bar.queue, "showing", true);
                bar.queue.dismiss();
            }
            tryCompare(hub, "buttonValue", 1, 10000);
            mouseClick(button);
            topPageNamed("SelectServiceScreen");
        }

        function test_hidingIsInterruptible() {
            const hub = open("hub", "AppointmentScreen");
            // Hiding, interrupted part way by a scroll up: it turns back from where it was.
            hub.runBookButton(ScrollDirectionTracker.Reverse);
            tryVerify(() => hub.buttonValue < 0.8 && hub.buttonValue > 0.2, 10000);
            hub.runBookButton(ScrollDirectionTracker.Forward);
            const turnedAt = hub.buttonValue;
            verify(turnedAt > 0.1 && turnedAt < 0.9, "turned at " + turnedAt);
            tryVerify(() => hub.buttonValue > turnedAt, 10000);
            tryCompare(hub, "buttonValue", 1, 10000);
            // Idle changes nothing.
            hub.runBookButton(ScrollDirectionTracker.Idle);
            compare(hub.buttonValue, 1);
        }

        function test_bookButtonOpensServiceSelection() {
            const hub = open("hub", "AppointmentScreen");
            mouseClick(hub.bookButton);
            if (!tc.harness.navigator.componentFor("SelectServiceScreen")) {
                compare(topRoute().depth, 1);
                return;
            }
            topPageNamed("SelectServiceScreen");
            compare(topRoute().kind, RouteKind.SlideRight);
        }

        function test_keyboardOrder() {
            const hub = open("hub", "AppointmentScreen");
            const current = visibleNamed(hub, "currentCard")[0];
            const past = visibleNamed(hub, "pastCard")[0];
            findChild(current, "menuButton").forceActiveFocus(Qt.TabFocusReason);
            const order = [findChild(current, "rescheduleChip"), findChild(current, "callButton"),
                           findChild(current, "mapButton")];
            for (const expected of order) {
                keyClick(Qt.Key_Tab);
                verify(expected.activeFocus, expected.objectName);
            }
            past.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(findChild(past, "writeReviewsChip").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(past, "downloadButton").activeFocus);
            // Return on the card opens its details.
            past.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            topPageNamed("AppointmentDetailsScreen");
        }

        function test_cardsSizedLate() {
            const hub = open("hub", "AppointmentScreen");
            const card = createTemporaryObject(lateCard, hub.page.contentItem, { page: hub });
            compare(card.width, 0);
            card.width = 400;
            const title = findChild(card, "cardTitle");
            verify(title.width > 200, "title width " + title.width);
            compare(title.lineCount, 1);
            const chevron = findChild(card, "cardChevron");
            compare(chevron.x + chevron.width, 400 - 13);
            const download = findChild(card, "downloadButton");
            verify(download.mapToItem(card, 0, 0).x + download.width < chevron.x);
        }

        function test_details() {
            const details = open("details", "AppointmentDetailsScreen");
            compare(findChild(details, "appBarTitle").text, "Appointment Details");
            compare(findChild(details, "detailsHeading").text, "Appointment Details");
            compare(findChild(details, "appointmentId").text, "859685");
            compare(findChild(details, "appointmentDate").text, "13 Mar 1996, 10:30 PM");
            compare(findChild(details, "serviceName").text, "Hair Color");
            compare(findChild(details, "servicePrice").text, "$ 50");
            compare(findChild(details, "specialistName").text, "Nils Varrow");
            compare(findChild(details, "specialistPrice").text, "$ 50");
            compare(findChild(details, "priceValue").text, "$ 50");
            const stars = findChild(details, "specialistStars");
            compare(stars.starSize, 18);
            compare(stars.starColor, Style.colorAccent);
            // Four of five stars filled.
            compare(findChild(stars, "starFill").width, 4 * 18);
            compare(findChild(details, "downloadInvoice").text, "Download Invoice");
            compare(findChild(details, "writeReview").text, "Write Review");
            compare(findChild(details, "bookAgain").text, "Book Again");
        }

        function test_detailsArrowsInStep() {
            const details = open("details", "AppointmentDetailsScreen");
            const buttons = ["downloadInvoice", "writeReview", "bookAgain"].map(n => findChild(details, n));
            let changes = 0;
            let apart = false;
            let last = buttons[0].arrowOpacity;
            // Sampled on every poll until the arrows have visibly moved a few times.
            tryVerify(() => {
                apart = apart || buttons[1].arrowOpacity !== buttons[0].arrowOpacity
                        || buttons[2].arrowOpacity !== buttons[0].arrowOpacity;
                if (buttons[0].arrowOpacity !== last)
                    ++changes;
                last = buttons[0].arrowOpacity;
                return changes >= 3;
            }, 10000);
            verify(!apart, "the three arrows pulse in step");
        }

        function test_detailsActions_data() {
            return [
                { tag: "specialist", button: "specialistRow", opens: "SpecialistDetailsScreen" },
                { tag: "Write Review", button: "writeReview", opens: "WriteReviewScreen" },
                { tag: "Book Again", button: "bookAgain", opens: "BookAppointmentScreen" }
            ];
        }

        function test_detailsActions(data) {
            const details = open("details", "AppointmentDetailsScreen");
            tap(findChild(details, data.button));
            if (!tc.harness.navigator.componentFor(data.opens)) {
                compare(topRoute().depth, 1);
                return;
            }
            topPageNamed(data.opens);
            compare(topRoute().depth, 2);
            compare(topRoute().kind, RouteKind.SlideRight);
        }

        function test_detailsDownload() {
            const details = open("details", "AppointmentDetailsScreen");
            freshDownloads(details.invoice);
            tap(findChild(details, "downloadInvoice"));
            compare(details.snackBar.text, "Invoice saved as invoice-859685.pdf in " + details.invoice.folder);
            compare(topRoute().depth, 1);
        }
    }
}
