import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

Item {
    id: stage
    width: 450
    height: 900

    Component {
        id: askingPage
        AppPage {
            objectName: "askingPage"
            readonly property PicturePicker picker: PicturePickers.create(this)
        }
    }

    PageHarness {
        id: t
        name: "PictureSourceSheet"

        property Item page
        property FakePicturePicker picker
        property Item sheet
        property SignalSpy pickedSpy: SignalSpy { signalName: "picked" }
        property SignalSpy nothingSpy: SignalSpy { signalName: "nothingPicked" }

        function initTestCase() {
            FakePickers.enabled = true;
        }

        function cleanupTestCase() {
            FakePickers.enabled = false;
        }

        function init() {
            t.root = t.createTemporaryObject(rootComponentForSheet, stage);
            t.nav.push(askingPage, {}, RouteKind.FadeThrough);
            t.settle();
            t.page = t.topPage();
            t.picker = t.page.picker;
            compare(t.picker, FakePickers.last);
            t.pickedSpy.target = t.picker;
            t.nothingSpy.target = t.picker;
            verify(t.page.pushSheet("PictureSourceSheet", { picker: t.picker }) > 0);
            t.settle();
            t.sheet = t.topPage();
            compare(t.sheet.objectName, "PictureSourceSheet");
        }

        property Component rootComponentForSheet: Component {
            AppRoot { width: 450; height: 900; pushInitialRoute: false }
        }

        function test_looks() {
            compare(findChild(t.sheet, "sheetTitle").text, "Choose option");
            compare(findChild(t.sheet, "sheetBand").height, 60);
            compare(findChild(t.sheet, "sheetBand").color, Style.colorAccent);
            const camera = findChild(t.sheet, "cameraTile");
            const gallery = findChild(t.sheet, "galleryTile");
            compare(findChild(camera, "tileLabel").text, "Camera");
            compare(findChild(gallery, "tileLabel").text, "Gallery");
            compare(camera.Accessible.name, "Camera");
            compare(gallery.Accessible.name, "Gallery");
            compare(findChild(camera, "pictureArea").height, 120);
            compare(findChild(camera, "ring").border.width, 3);
            // Side by side, centred on the sheet, at the bottom of the page.
            const left = camera.mapToItem(t.sheet, 0, 0).x;
            const right = t.sheet.width - gallery.mapToItem(t.sheet, gallery.width, 0).x;
            verify(Math.abs(left - right) <= 1, `${left} vs ${right}`);
            compare(gallery.mapToItem(t.sheet, 0, 0).x, left + camera.width);
            compare(t.sheet.y + t.sheet.height, t.root.height);
            // The asking page stays visible under the barrier.
            verify(t.page.visible);
        }

        function test_tileAsksAndClosesAtOnce_data() {
            return [
                { tag: "camera", tile: "cameraTile", source: PicturePicker.Camera },
                { tag: "gallery", tile: "galleryTile", source: PicturePicker.Gallery },
            ];
        }

        function test_tileAsksAndClosesAtOnce(data) {
            mouseClick(findChild(t.sheet, data.tile));
            compare(t.picker.requests, [data.source]);
            // Closing began at the tap, before any answer: the asking page is current again.
            verify(t.nav.isCurrent(t.page.routeId));
            tryVerify(() => findChild(t.root, "PictureSourceSheet") === null, 10000);
            compare(t.topPage(), t.page);
            compare(t.pickedSpy.count, 0);
            compare(t.nothingSpy.count, 0);
        }

        function test_keyboardPicksToo() {
            findChild(t.sheet, "cameraTile").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            compare(t.sheet.Window.activeFocusItem.objectName, "galleryTile");
            keyClick(Qt.Key_Space);
            compare(t.picker.requests, [PicturePicker.Gallery]);
            tryVerify(() => findChild(t.root, "PictureSourceSheet") === null, 10000);
        }

        function test_closingOtherwisePicksNothing_data() {
            return [
                { tag: "barrier tap", how: "barrier" },
                { tag: "swipe down", how: "swipe" },
                { tag: "escape", how: "escape" },
            ];
        }

        function test_closingOtherwisePicksNothing(data) {
            if (data.how === "barrier")
                mouseClick(t.root, 10, 10);
            else if (data.how === "swipe")
                mouseDrag(findChild(t.sheet, "sheetBand"), 20, 30, 0, t.sheet.height * 0.7, Qt.LeftButton, Qt.NoModifier, 40);
            else
                keyClick(Qt.Key_Escape);
            tryVerify(() => findChild(t.root, "PictureSourceSheet") === null, 10000);
            compare(t.topPage(), t.page);
            compare(t.picker.requests, []);
        }
    }
}
