import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

// The review page with the fake picture picker: the summary, the entries, the faces, the
// pictures row with its remove dialog, and "Rate It".
Item {
    id: stage
    width: 450
    height: 900

    Component { id: harnessComponent; PageHarness.Stack {} }

    TestCase {
        id: tc
        name: "WriteReview"
        when: windowShown

        property var harness: null
        // Three packaged pictures standing in for the customer's files.
        readonly property var files: [
            "../../../../assets/images/facial/signature.png",
            "../../../../assets/intro_a.png",
            "../../../../assets/images/extra/hair_cut_a.jpg"
        ].map(f => decodeURIComponent(Qt.resolvedUrl(f).toString().replace("file://", "")))

        function initTestCase() {
            FakePickers.enabled = true;
        }

        function cleanup() {
            tc.harness = null;
        }

        // A fresh stack with the review page on top, settled.
        function openPage(properties) {
            tc.harness = createTemporaryObject(harnessComponent, stage, properties || {});
            const nav = tc.harness.navigator;
            nav.push(nav.componentFor("WriteReviewScreen"), {}, RouteKind.FadeThrough);
            let page = null;
            tryVerify(() => (page = findChild(tc.harness, "WriteReviewScreen")) !== null, 10000);
            settled();
            waitForRendering(page);
            return page;
        }

        function settled() {
            const nav = tc.harness.navigator;
            tryVerify(() => nav.phaseOf(nav.topRouteId) === Navigator.Active, 10000);
        }

        function tap(item) {
            verify(item, "item to tap");
            for (let p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.flickableDirection === Flickable.VerticalFlick) {
                    const at = item.mapToItem(p.contentItem, 0, item.height / 2);
                    p.contentY = Math.max(0, Math.min(at.y - p.height / 2, p.contentHeight - p.height));
                    break;
                }
            }
            waitForRendering(item);
            mouseClick(item);
        }

        function tiles(page) {
            const list = page.imageList;
            const found = [];
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                found.push(list.itemAtIndex(i));
            }
            return found;
        }

        function tileSources(page) {
            return tiles(page).map(t => decodeURIComponent(t.source.toString().replace("file://", "")));
        }

        // Through the add tile and the source sheet, then the picker's answer.
        function pick(page, file) {
            const requests = page.picker.requests.length;
            tap(findChild(page, "addImageTile"));
            let sheet = null;
            tryVerify(() => (sheet = findChild(tc.harness, "PictureSourceSheet")) !== null, 10000);
            settled();
            tap(findChild(sheet, "galleryTile"));
            tryVerify(() => findChild(tc.harness, "PictureSourceSheet") === null, 10000);
            settled();
            compare(page.picker.requests.length, requests + 1);
            compare(page.picker.requests[requests], PicturePicker.Gallery);
            if (file === undefined)
                page.picker.cancel();
            else
                page.picker.answer(file);
        }

        function typeText(text) {
            for (const c of text)
                keyClick(c);
        }

        function faceColours(page) {
            const colours = [];
            for (let i = 1; i <= 5; ++i)
                colours.push(findChild(findChild(page.rating, "face" + i), "faceIcon").color.toString());
            return colours;
        }

        function test_freshPage() {
            const page = openPage();
            compare(findChild(page, "appBarTitle").text, "Write Review");
            const texts = ["Appointment Details", "Hair Color", "Lorem ipsum is just dummy text.", "$ 50",
                           "Appointment Id", "859685", "Title", "Enter Title", "Description",
                           "Enter Description", "Rate", "Review Images", "Rate It"];
            for (const text of texts)
                verify(shown(page, text), "shows " + text);
            // The add tile alone, and no face chosen.
            compare(page.imageList.count, 0);
            verify(findChild(page, "addImageTile").visible);
            compare(page.rating.rating, 0);
            const grey = page.rating.rule.unratedColor.toString();
            compare(faceColours(page), Array(5).fill(grey));
            const thumb = findChild(page, "summaryThumbnail");
            compare([thumb.width, thumb.height, thumb.border.width, thumb.radius], [70, 70, 2, 8]);
            compare(findChild(page, "imagesRow").height, 100);
            // The column keeps 16 from the top of the scrolling body.
            const heading = findChild(page, "detailsHeading");
            compare(heading.mapToItem(page.flickable.contentItem, 0, 0).y, 16);
            compare(heading.mapToItem(page.flickable.contentItem, 0, 0).x, 16);
        }

        function shown(page, text) {
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (!child.visible)
                        continue;
                    if (child.text === text && child.font !== undefined)
                        return true;
                    if (walk(child))
                        return true;
                }
                return false;
            };
            return walk(page);
        }

        function test_descriptionIsFiveLinesHigh() {
            const page = openPage();
            const box = page.descriptionEntry;
            const title = page.titleEntry;
            const line = box.lineHeight;
            verify(line > 10);
            // Empty: five lines and the box's padding, against the title's one.
            compare(box.height - title.height, 4 * line);
            fuzzyCompare(box.height, 5 * line + 24, 0.5);
            // Nine typed lines keep five in view; the rest scroll.
            box.editor.forceActiveFocus();
            for (let i = 0; i < 9; ++i) {
                keyClick(Qt.Key_A);
                keyClick(Qt.Key_Return);
            }
            compare(box.editor.lineCount, 10);
            fuzzyCompare(box.height, 5 * line + 24, 0.5);
        }

        function test_cancelAddsNothing() {
            const page = openPage();
            pick(page, undefined);
            wait(50);
            compare(page.imageList.count, 0);
            compare(page.snackBar, null);
            compare(tc.harness.navigator.depth, 1);
        }

        function test_threePicksThenRemoveTheMiddle() {
            const page = openPage();
            for (const file of tc.files)
                pick(page, file);
            tryCompare(page.imageList, "count", 3);
            compare(tileSources(page), tc.files);
            // The pictures are drawn.
            for (const tile of tiles(page))
                tryCompare(tile.picture, "status", RoundedImage.Ready);
            const middle = tiles(page)[1];
            tap(middle.badge);
            verify(page.removeDialog.opened);
            compare(findChild(page.removeDialog, "dialogTitle").text, "Remove Image!");
            compare(findChild(page.removeDialog, "dialogMessage").text, "Are you sure you want to remove this image!");
            const no = findChild(page.removeDialog, "dialogNegative");
            const yes = findChild(page.removeDialog, "dialogPositive");
            compare([no.text, no.width, yes.text, yes.width], ["No", 60, "Yes", 80]);
            mouseClick(yes);
            verify(!page.removeDialog.opened);
            tryCompare(page.imageList, "count", 2);
            compare(tileSources(page), [tc.files[0], tc.files[2]]);
        }

        function test_removeDeclined_data() {
            return [{ tag: "No" }, { tag: "tap outside" }, { tag: "back" }];
        }

        function test_removeDeclined(data) {
            const page = openPage();
            pick(page, tc.files[0]);
            pick(page, tc.files[1]);
            tryCompare(page.imageList, "count", 2);
            tap(tiles(page)[0].badge);
            verify(page.removeDialog.opened);
            if (data.tag === "No")
                mouseClick(findChild(page.removeDialog, "dialogNegative"));
            else if (data.tag === "tap outside")
                mouseClick(page, 20, page.height - 20);
            else
                keyClick(Qt.Key_Escape);
            verify(!page.removeDialog.opened);
            compare(tileSources(page), [tc.files[0], tc.files[1]]);
            compare(tc.harness.navigator.depth, 1);
            // A later "Yes" on the second tile removes the second, not the one declined.
            tap(tiles(page)[1].badge);
            mouseClick(findChild(page.removeDialog, "dialogPositive"));
            tryCompare(page.imageList, "count", 1);
            compare(tileSources(page), [tc.files[0]]);
        }

        function test_sameFileTwice() {
            const page = openPage();
            pick(page, tc.files[0]);
            pick(page, tc.files[0]);
            tryCompare(page.imageList, "count", 2);
            compare(tileSources(page), [tc.files[0], tc.files[0]]);
        }

        function test_rateItChangesNothing_data() {
            return [{ tag: "empty", filled: false }, { tag: "filled", filled: true }];
        }

        function test_rateItChangesNothing(data) {
            const page = openPage();
            if (data.filled) {
                page.titleEntry.editor.forceActiveFocus();
                typeText("Lovely");
                page.descriptionEntry.editor.forceActiveFocus();
                typeText("Great colour");
                tap(findChild(page.rating, "face4"));
                pick(page, tc.files[1]);
                tryCompare(page.imageList, "count", 1);
            }
            const before = [page.titleEntry.text, page.descriptionEntry.text, page.rating.rating, page.imageList.count];
            tap(findChild(page, "rateItButton"));
            wait(100);
            compare(tc.harness.navigator.depth, 1);
            compare([page.titleEntry.text, page.descriptionEntry.text, page.rating.rating, page.imageList.count], before);
            compare(page.snackBar, null);
            verify(!page.removeDialog.opened);
            if (data.filled)
                compare(before, ["Lovely", "Great colour", 4, 1]);
        }

        function test_tapRating() {
            const page = openPage();
            const rating = page.rating;
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'rated' }", tc);
            spy.target = rating;
            const grey = rating.rule.unratedColor.toString();
            tap(findChild(rating, "face3"));
            compare(rating.rating, 3);
            compare(faceColours(page), ["#f44336", "#ff5252", "#ffc107", grey, grey]);
            tap(findChild(rating, "face5"));
            compare(faceColours(page), ["#f44336", "#ff5252", "#ffc107", "#8bc34a", "#4caf50"]);
            tap(findChild(rating, "face1"));
            compare(rating.rating, 1);
            // The first face again: back to no choice.
            tap(findChild(rating, "face1"));
            compare(rating.rating, 0);
            compare(faceColours(page), Array(5).fill(grey));
            compare(spy.count, 4);
            compare(spy.signalArguments.map(a => a[0]), [3, 5, 1, 0]);
        }

        function test_dragRating() {
            const page = openPage();
            const rating = page.rating;
            tap(findChild(rating, "face1"));
            const glows = () => {
                const found = [];
                for (let i = 1; i <= 5; ++i)
                    found.push(findChild(findChild(rating, "face" + i), "faceGlow").visible);
                return found;
            };
            compare(glows(), Array(5).fill(false));
            const y = rating.height / 2;
            mousePress(rating, 10, y);
            for (let x = 20; x <= 230; x += 10)
                mouseMove(rating, x, y);
            // 230 / 56 rounds to 4; the faces glow while the finger is down.
            compare(rating.rating, 4);
            compare(glows(), Array(5).fill(true));
            for (let x = 230; x >= -60; x -= 10)
                mouseMove(rating, x, y);
            compare(rating.rating, 0);
            for (let x = -60; x <= 500; x += 20)
                mouseMove(rating, x, y);
            compare(rating.rating, 5);
            for (let x = 500; x >= 140; x -= 20)
                mouseMove(rating, x, y);
            mouseRelease(rating, 140, y);
            compare(rating.rating, 3);
            compare(glows(), Array(5).fill(false));
        }

        function test_ratingKeptAfterPick() {
            const page = openPage();
            tap(findChild(page.rating, "face2"));
            pick(page, tc.files[2]);
            tryCompare(page.imageList, "count", 1);
            compare(page.rating.rating, 2);
            compare(faceColours(page)[1], "#ff5252");
        }

        function test_chosenFaceIsDrawnInItsColour() {
            const page = openPage();
            const face = findChild(page.rating, "face3");
            // The pixels of a face's box on the window.
            const pixels = item => {
                waitForRendering(page);
                const shot = grabImage(stage);
                const at = item.mapToItem(stage, 0, 0);
                const found = [];
                for (let y = Math.ceil(at.y); y < at.y + item.height; ++y)
                    for (let x = Math.ceil(at.x); x < at.x + item.width; ++x)
                        found.push(shot.pixel(x, y));
                return found;
            };
            const near = (c, hex) => {
                const w = Qt.color(hex);
                return Math.abs(c.r - w.r) + Math.abs(c.g - w.g) + Math.abs(c.b - w.b) < 0.08;
            };
            const isGrey = c => Math.abs(c.r - c.g) < 0.03 && Math.abs(c.g - c.b) < 0.03 && c.r < 0.75;
            tap(face);
            tap(findChild(page.rating, "face3"));
            tap(findChild(page.rating, "face1"));
            tap(findChild(page.rating, "face1"));
            compare(page.rating.rating, 0);
            const before = pixels(face);
            compare(before.filter(c => near(c, "#ffc107")).length, 0);
            verify(before.filter(isGrey).length > 60, "grey silhouette pixels before");
            tap(face);
            const chosen = pixels(face);
            verify(chosen.filter(c => near(c, "#ffc107")).length > 60, "amber pixels");
            compare(chosen.filter(isGrey).length, 0);
            // The face beside it stays a grey silhouette.
            const next = pixels(findChild(page.rating, "face4"));
            compare(next.filter(c => near(c, "#8bc34a") || near(c, "#ffc107")).length, 0);
            verify(next.filter(isGrey).length > 60, "grey silhouette pixels");
        }

        function test_lateWidth() {
            const page = openPage({ width: 0 });
            tc.harness.width = 450;
            waitForRendering(page);
            tryCompare(page, "width", 450);
            compare(page.titleEntry.width, 450 - 32);
            compare(page.descriptionEntry.width, 450 - 32);
            const rate = findChild(page, "rateItButton");
            compare(rate.width, 450 - 32 - 32);
            compare(page.imageList.width, 450 - 32 - 108);
            // Tiles still come in after the late width.
            pick(page, tc.files[0]);
            tryCompare(page.imageList, "count", 1);
            tryCompare(tiles(page)[0].picture, "status", RoundedImage.Ready);
        }

        function test_notAPictureShowsThePlaceholder() {
            const page = openPage();
            const notes = decodeURIComponent(Qt.resolvedUrl("tst_write_review.qml").toString().replace("file://", ""));
            pick(page, notes);
            tryCompare(page.imageList, "count", 1);
            const tile = tiles(page)[0];
            tryCompare(tile.picture, "status", RoundedImage.Error);
            // Inside the frame the tile is the placeholder, not an empty white square.
            const placeholder = findChild(tile, "tilePlaceholder");
            tryCompare(placeholder, "status", RoundedImage.Ready);
            waitForRendering(tile);
            const shot = grabImage(tile);
            let white = 0;
            let total = 0;
            for (let y = 10; y < tile.height - 10; y += 3)
                for (let x = 10; x < tile.width - 30; x += 3) {
                    const c = shot.pixel(x, y);
                    ++total;
                    if (c.r > 0.99 && c.g > 0.99 && c.b > 0.99)
                        ++white;
                }
            verify(white < total / 2, white + " of " + total + " pixels white");
            // It can still be removed.
            tap(tile.badge);
            mouseClick(findChild(page.removeDialog, "dialogPositive"));
            tryCompare(page.imageList, "count", 0);
        }

        function test_keyboard() {
            // A short window, so that Tab has to scroll the page.
            const page = openPage({ height: 500 });
            page.picker.answer(tc.files[0]);
            page.picker.answer(tc.files[1]);
            tryCompare(page.imageList, "count", 2);
            const window = page.Window.window;
            page.titleEntry.editor.forceActiveFocus(Qt.TabFocusReason);
            const order = [page.titleEntry.editor, page.descriptionEntry.editor];
            for (let i = 1; i <= 5; ++i)
                order.push(findChild(page.rating, "face" + i));
            order.push(findChild(page, "addImageTile"));
            for (const tile of tiles(page))
                order.push(tile.badge);
            order.push(findChild(page, "rateItButton"));
            const view = page.flickable;
            for (let i = 1; i < order.length; ++i) {
                keyClick(Qt.Key_Tab);
                compare(window.activeFocusItem, order[i], "Tab step " + i);
                // What Tab reaches is scrolled into view.
                const top = order[i].mapToItem(view, 0, 0).y;
                verify(top >= 0 && top + order[i].height <= view.height, "in view at step " + i + ": " + top);
            }
            // Typed text stays in the entries; Space and Return act on the controls.
            page.titleEntry.editor.forceActiveFocus(Qt.TabFocusReason);
            typeText("Hi");
            compare(page.titleEntry.text, "Hi");
            findChild(page.rating, "face4").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            compare(page.rating.rating, 4);
            findChild(page.rating, "face2").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            compare(page.rating.rating, 2);
            const badge = tiles(page)[1].badge;
            badge.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            verify(page.removeDialog.opened);
            // The dialog's "No" has focus; Tab, then Return on "Yes".
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Return);
            tryCompare(page.imageList, "count", 1);
            compare(tileSources(page), [tc.files[0]]);
            findChild(page, "addImageTile").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryVerify(() => findChild(tc.harness, "PictureSourceSheet") !== null, 10000);
        }
    }
}
