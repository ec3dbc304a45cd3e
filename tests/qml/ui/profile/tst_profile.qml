import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

Item {
    id: stage
    width: 450
    height: 900

    PictureFixtures { id: fixtures }

    Component { id: loosePage; ProfileScreen {} }
    Component {
        id: placeholderProbe
        RoundedImage { x: 0; y: 0; z: 100; width: 130; height: 130; source: "qrc:/assets/placeholder.png" }
    }

    PageHarness {
        id: t
        name: "Profile"

        readonly property var profileEntries: [
            ["First Name", "Enter First Name"],
            ["Last Name", "Enter Last Name"],
            ["Email", "Enter email address"],
            ["Mobile No.", "Enter mobile No."],
            ["Gender", "Enter gender"],
        ]
        readonly property var addressEntries: [
            ["Address Line 1", "Enter Address Line 1"],
            ["Address Line 2", "Enter Address Line 2"],
            ["City/District", "Enter City/District"],
            ["State/Province", "Enter State/Province"],
            ["Postal Code", "Enter Postal Code"],
            ["Country", "Enter Country"],
        ]

        property Item page

        function initTestCase() {
            FakePickers.enabled = true;
        }

        function cleanupTestCase() {
            FakePickers.enabled = false;
        }

        function init() {
            t.page = t.openAbove("ProfileScreen", RouteKind.SlideRight);
        }

        function entry(label: string): Item {
            return findChild(t.page, "entry_" + label);
        }

        function section(name: string): Item {
            return findChild(t.page, name);
        }

        function scrollTo(item: Item) {
            const flick = t.page.flickable;
            const at = item.mapToItem(flick.contentItem, 0, item.height / 2);
            flick.contentY = Math.max(0, Math.min(at.y - flick.height / 2, flick.contentHeight - flick.height));
        }

        function tap(item: Item) {
            t.scrollTo(item);
            mouseClick(item);
        }

        // Opens the source sheet from the badge, taps a tile and waits for the page again.
        function pickFrom(tile: string) {
            t.tap(findChild(t.page, "editBadge"));
            t.settle();
            compare(t.topPage().objectName, "PictureSourceSheet");
            mouseClick(findChild(t.topPage(), tile));
            t.settle();
            compare(t.topPage(), t.page);
        }

        // The colours of an item as drawn in the window, read at the item's own coordinates.
        // (grabImage of an item crops the window at the item's parent-relative position.)
        function shotOf(item: Item): var {
            const shot = grabImage(t.root);
            return { pixel: (x, y) => {
                const at = item.mapToItem(t.root, x, y);
                return shot.pixel(Math.floor(at.x), Math.floor(at.y));
            } };
        }

        // The colour at the middle of the profile circle, as drawn.
        function circleCentre(): color {
            const circle = findChild(t.page, "pictureCircle");
            t.scrollTo(circle);
            return t.shotOf(circle).pixel(circle.width / 2, circle.height / 2);
        }

        // The packaged placeholder's colour at its middle.
        function placeholderColour(): color {
            const probe = createTemporaryObject(placeholderProbe, stage);
            tryCompare(probe, "status", RoundedImage.Ready);
            return grabImage(probe).pixel(probe.width / 2, probe.height / 2);
        }

        function near(first, second): bool {
            // Strings become colours here.
            const a = Qt.lighter(first, 1.0);
            const b = Qt.lighter(second, 1.0);
            return Math.abs(a.r - b.r) < 0.06 && Math.abs(a.g - b.g) < 0.06 && Math.abs(a.b - b.b) < 0.06;
        }

        function test_freshPage() {
            compare(t.page.appBar.title, "Profile");
            compare(t.page.controller.pictureSource, "qrc:/assets/user_profile.jpg");
            const packaged = findChild(t.page, "packagedPicture");
            verify(packaged.visible);
            tryCompare(packaged, "status", RoundedImage.Ready);
            verify(!findChild(t.page, "pickedPicture").visible);
            compare(findChild(section("profileDetails"), "sectionTitle").text, "Profile Details");
            compare(findChild(section("addressDetails"), "sectionTitle").text, "Address Details");
            for (const s of ["profileDetails", "addressDetails"]) {
                verify(findChild(section(s), "sectionContent").item !== null, s);
                compare(findChild(section(s), "sectionHeader").Accessible.checked, true);
            }
            for (const [label, hint] of t.profileEntries.concat(t.addressEntries)) {
                const field = t.entry(label);
                verify(field, label);
                verify(field.visible, label);
                compare(field.text, "");
                compare(findChild(t.page, "hint_" + label).text, hint);
            }
            compare(findChild(t.page, "saveButton").text, "Save");
        }

        function test_packagedPictureFillsTheCircle() {
            tryCompare(findChild(t.page, "packagedPicture"), "status", RoundedImage.Ready);
            // The portrait is larger than the circle, so it is scaled down to fill it: no white
            // shows just inside the ring on the left, right, top or bottom.
            const circle = findChild(t.page, "pictureCircle");
            t.scrollTo(circle);
            const shot = t.shotOf(circle);
            for (const [x, y] of [[6, 65], [123, 65], [65, 6], [65, 123]]) {
                const c = shot.pixel(x, y);
                verify(!(c.r > 0.97 && c.g > 0.97 && c.b > 0.97), `white at ${x},${y}`);
            }
            // The ring itself.
            verify(t.near(shot.pixel(1, 65), Style.colorPrimary));
        }

        function test_pictureBlockGeometry() {
            const circle = findChild(t.page, "pictureCircle");
            const badge = findChild(t.page, "editBadge");
            compare(circle.width, 130);
            compare(circle.height, 130);
            compare(circle.radius, 65);
            // Centred, 16 + 16 + 16 + 12 below the top of the body.
            const at = circle.mapToItem(t.page.flickable.contentItem, 0, 0);
            compare(at.x, (t.page.width - 130) / 2);
            compare(at.y, 16 + 16 + 16 + 12);
            compare(badge.width, 30);
            compare(badge.height, 30);
            compare(badge.x + badge.width, circle.x + 130 - 6);
            compare(badge.y + badge.height, circle.y + 130 - 7);
            compare(badge.Accessible.role, Accessible.Button);
            verify(badge.Accessible.name.length > 0);
        }

        function test_entryGeometry() {
            // Labels inset 16, boxes spanning the column (16 from each side of the page).
            const first = t.entry("First Name");
            const box = first.parent;
            compare(box.mapToItem(t.page, 0, 0).x, 16);
            compare(box.width, t.page.width - 32);
            const label = findChild(t.page, "hint_First Name");
            verify(label);
            // The half rows: two equal boxes 16 apart.
            const city = t.entry("City/District").parent;
            const state = t.entry("State/Province").parent;
            compare(city.width, state.width);
            compare(state.mapToItem(t.page, 0, 0).x - (city.mapToItem(t.page, 0, 0).x + city.width), 16);
            compare(city.mapToItem(t.page, 0, 0).x, 16);
            compare(state.mapToItem(t.page, 0, 0).x + state.width, t.page.width - 16);
        }

        function test_cancelKeepsThePicture_data() {
            return [
                { tag: "camera before any pick", tile: "cameraTile", pickFirst: false },
                { tag: "gallery before any pick", tile: "galleryTile", pickFirst: false },
                { tag: "camera after a pick", tile: "cameraTile", pickFirst: true },
                { tag: "gallery after a pick", tile: "galleryTile", pickFirst: true },
            ];
        }

        function test_cancelKeepsThePicture(data) {
            const picker = FakePickers.last;
            compare(t.page.picker, picker);
            let expected = "qrc:/assets/user_profile.jpg";
            if (data.pickFirst) {
                t.pickFrom("galleryTile");
                const path = fixtures.solid("kept.png", "#2050e0", 300, 200);
                picker.answer(path);
                expected = "file://" + path;
                tryVerify(() => t.near(t.circleCentre(), "#2050e0"));
            }
            tryCompare(findChild(t.page, data.pickFirst ? "pickedPicture" : "packagedPicture"), "visible", true);
            const before = t.circleCentre();
            t.pickFrom(data.tile);
            picker.cancel();
            compare(t.page.controller.pictureSource.toString(), expected);
            wait(50);
            verify(t.near(t.circleCentre(), before));
            compare(t.topPage(), t.page);
        }

        function test_secondPickReplacesTheFirst() {
            const picker = FakePickers.last;
            const red = fixtures.solid("first.jpg", "#e02020", 640, 480);
            const green = fixtures.solid("second.png", "#20c040", 200, 300);
            t.pickFrom("cameraTile");
            picker.answer(red);
            tryVerify(() => t.near(t.circleCentre(), "#e02020"), 10000);
            t.pickFrom("galleryTile");
            picker.answer(green);
            tryVerify(() => t.near(t.circleCentre(), "#20c040"), 10000);
            // Wait out the fade: nothing of the first picture is left anywhere in the circle.
            wait(800);
            const circle = findChild(t.page, "pictureCircle");
            const shot = t.shotOf(circle);
            for (const [x, y] of [[20, 65], [110, 65], [65, 20], [65, 110], [65, 65]])
                verify(t.near(shot.pixel(x, y), "#20c040"), `${x},${y}: ${shot.pixel(x, y)}`);
            compare(picker.requests, [PicturePicker.Camera, PicturePicker.Gallery]);
        }

        // Pictures from outside: none of these may freeze or crash the page; each leaves the
        // placeholder in the circle.
        function test_untrustedPictureLeavesThePlaceholder_data() {
            return [
                { tag: "corrupt", make: () => fixtures.corrupt("broken.jpg") },
                { tag: "not a picture", make: () => fixtures.notAPicture("list.jpg") },
                { tag: "12000 x 12000", make: () => fixtures.huge("huge.png", 12000) },
                { tag: "missing file", make: () => "/nonexistent/folder/none.jpg" },
            ];
        }

        function test_untrustedPictureLeavesThePlaceholder(data) {
            const path = data.make();
            verify(path.length > 0, "fixture written");
            t.pickFrom("galleryTile");
            FakePickers.last.answer(path);
            const picked = findChild(t.page, "pickedPicture");
            const placeholder = picked.children[0];
            const image = picked.children[1];
            verify(picked.visible);
            tryCompare(image, "status", RoundedImage.Error, 20000);
            verify(!picked.ready);
            // The placeholder stays in the circle, with nothing drawn over it.
            compare(placeholder.status, RoundedImage.Ready);
            compare(placeholder.opacity, 1);
            compare(image.opacity, 0);
            // Nothing else is drawn over it: the circle's middle shows the placeholder's own colour.
            verify(t.near(t.circleCentre(), t.placeholderColour()));
            // The page still answers taps.
            t.tap(findChild(section("profileDetails"), "sectionHeader"));
            verify(findChild(section("profileDetails"), "sectionContent").item === null);
        }

        function test_saveWithEmptyEntriesOpensVerification() {
            t.tap(findChild(t.page, "saveButton"));
            t.settle();
            compare(t.topPage().objectName, "VerifyOtpScreen");
            compare(t.topKind(), RouteKind.SlideRight);
        }

        function test_collapseAndExpand() {
            const profile = section("profileDetails");
            const address = section("addressDetails");
            const save = findChild(t.page, "saveButton");
            t.tap(t.entry("First Name"));
            keyClick("A");
            keyClick("n");
            t.tap(t.entry("Country"));
            keyClick("F");
            compare(t.entry("First Name").text, "An");
            compare(t.entry("Country").text, "F");
            const addressY = address.mapToItem(t.page.flickable.contentItem, 0, 0).y;
            const saveY = save.mapToItem(t.page.flickable.contentItem, 0, 0).y;

            t.tap(findChild(profile, "sectionHeader"));
            compare(findChild(profile, "sectionContent").item, null);
            tryVerify(() => t.entry("First Name") === null);
            compare(findChild(profile, "sectionHeader").Accessible.checked, false);
            tryVerify(() => addressY - address.mapToItem(t.page.flickable.contentItem, 0, 0).y > 5 * 60);
            const moved = addressY - address.mapToItem(t.page.flickable.contentItem, 0, 0).y;
            compare(saveY - save.mapToItem(t.page.flickable.contentItem, 0, 0).y, moved);
            // No divider lines drawn around a section: the header is the section's only child shown.
            compare(profile.height, findChild(profile, "sectionHeader").height);

            t.tap(findChild(profile, "sectionHeader"));
            for (const [label] of t.profileEntries)
                compare(t.entry(label).text, "", label);
            compare(t.entry("Country").text, "F");
            tryVerify(() => address.mapToItem(t.page.flickable.contentItem, 0, 0).y === addressY);
        }

        function test_addressCollapseKeepsProfileText() {
            t.tap(t.entry("Gender"));
            keyClick("x");
            const header = findChild(section("addressDetails"), "sectionHeader");
            t.tap(header);
            tryVerify(() => t.entry("Country") === null);
            t.tap(header);
            compare(t.entry("Country").text, "");
            compare(t.entry("Gender").text, "x");
        }

        function test_pictureTapDoesNothing() {
            const circle = findChild(t.page, "pictureCircle");
            t.scrollTo(circle);
            mouseClick(circle, 40, 40);
            wait(350);
            compare(t.topPage(), t.page);
            compare(t.nav.count, 2);
        }

        function test_badgeOpensTheSheetWithThePagesPicker() {
            t.tap(findChild(t.page, "editBadge"));
            t.settle();
            const sheet = t.topPage();
            compare(sheet.objectName, "PictureSourceSheet");
            compare(sheet.picker, t.page.picker);
            verify(t.page.visible);
        }

        function test_keyboardJourney() {
            const order = ["editBadge", "sectionHeader"]
                .concat(t.profileEntries.map(e => "entry_" + e[0]))
                .concat(["sectionHeader"])
                .concat(t.addressEntries.map(e => "entry_" + e[0]))
                .concat(["saveButton"]);
            t.checkTabOrder(t.page, order);
            // The badge opens the sheet from the keyboard; its tiles take the keys too.
            findChild(t.page, "editBadge").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            t.settle();
            compare(t.topPage().objectName, "PictureSourceSheet");
            keyClick(Qt.Key_Escape);
            t.settle();
            compare(t.topPage(), t.page);
            // Return on a section header closes it; Return on "Save" goes on.
            const header = findChild(section("addressDetails"), "sectionHeader");
            header.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryVerify(() => t.entry("Country") === null);
            findChild(t.page, "saveButton").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            t.settle();
            compare(t.topPage().objectName, "VerifyOtpScreen");
        }

        function test_lateWidth() {
            const late = createTemporaryObject(loosePage, stage, { width: 0, height: 900 });
            verify(late);
            late.width = 450;
            const circle = findChild(late, "pictureCircle");
            compare(circle.mapToItem(late, 0, 0).x, (450 - 130) / 2);
            const box = findChild(late, "entry_Address Line 1").parent;
            compare(box.width, 450 - 32);
            const city = findChild(late, "entry_City/District").parent;
            compare(city.width, (450 - 32 - 16) / 2);
            compare(findChild(late, "saveButton").width, 450 - 64);
        }
    }
}
