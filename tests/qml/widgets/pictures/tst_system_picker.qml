import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

// The system picker as the pages get it, on a machine without a camera (the test machine).
Item {
    id: stage
    width: 450
    height: 900

    PictureFixtures { id: fixtures }

    Component {
        id: pickedPicture
        Image { asynchronous: true }
    }

    Component {
        id: askingPage
        AppPage {
            objectName: "askingPage"
            readonly property PicturePicker picker: PicturePickers.create(this)
        }
    }

    PageHarness {
        id: t
        name: "SystemPicker"

        property Item page
        property SystemPicturePicker picker
        property SignalSpy pickedSpy: SignalSpy { signalName: "picked" }
        property SignalSpy nothingSpy: SignalSpy { signalName: "nothingPicked" }
        property Component rootForPicker: Component {
            AppRoot { width: 450; height: 900; pushInitialRoute: false }
        }

        function init() {
            // Asking for the camera must not wake the sound server (it warns where there is none).
            // Qt Multimedia's own note that a loaded machine started the video surface late is
            // timing, not a fault.
            failOnWarning(/^(?!Failed to start video surface due to main thread blocked)/);
            FakePickers.enabled = false;
            t.root = t.createTemporaryObject(t.rootForPicker, stage);
            t.nav.push(askingPage, {}, RouteKind.FadeThrough);
            t.settle();
            t.page = t.topPage();
            t.picker = t.page.picker;
            verify(t.picker, "a system picker");
            t.pickedSpy.clear();
            t.nothingSpy.clear();
            t.pickedSpy.target = t.picker;
            t.nothingSpy.target = t.picker;
        }

        // A shown item whose text is exactly text, anywhere in the window (dialogs included).
        function itemWithText(item: Item, text: string): Item {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child.text === text)
                    return child;
                const found = t.itemWithText(child, text);
                if (found)
                    return found;
            }
            return null;
        }

        function test_noCameraAnswersNothingAndStays() {
            const routes = t.nav.routeIds();
            t.picker.getImage(PicturePicker.Camera);
            // The answer is an event of the loop, not a call back into the asker.
            compare(t.nothingSpy.count, 0);
            tryCompare(t.nothingSpy, "count", 1);
            compare(t.pickedSpy.count, 0);
            wait(350);
            compare(t.nav.routeIds(), routes);
            compare(t.topPage(), t.page);
            compare(findChild(t.root, "CameraCaptureScreen"), null);
            // And it can be asked again.
            t.picker.getImage(PicturePicker.Camera);
            tryCompare(t.nothingSpy, "count", 2);
        }

        // Without a camera the capture page builds, says that the camera is missing and makes
        // nothing of the capture stack (whose test pattern can hang the media back end when
        // taken down); closing it hands nothing over.
        function test_capturePageWithoutCamera() {
            const component = t.nav.componentFor("CameraCaptureScreen");
            verify(component, "the capture page is in the module");
            const page = component.createObject(stage, { picker: t.picker, width: 450, height: 900 });
            verify(page, "the capture page builds");
            tryVerify(() => findChild(page, "cameraMessage").visible, 10000, "the missing camera is said");
            compare(findChild(page, "captureStack").status, Loader.Null);
            compare(page.live, null);
            compare(findChild(page, "camera"), null, "no camera is made");
            compare(findChild(page, "viewfinder"), null, "no video output is made");
            verify(!findChild(page, "shutter").enabled, "nothing to take a picture with");
            page.destroy();
            wait(50);
            compare(t.pickedSpy.count, 0);
        }

        // The gallery dialog, answered as a person would answer it.
        function test_gallery_data() {
            return [
                { tag: "a picture", answer: "accept", file: () => fixtures.solid("chosen.png", "#3366aa", 40, 30), picked: true },
                { tag: "cancelled", answer: "reject", file: () => "", picked: false },
                { tag: "a file that has gone", answer: "gone", file: () => "/nonexistent/gone.jpg", picked: false },
                // A 6 × 4 WebP of one colour (#cc3366), 38 bytes: offered, picked and decoded.
                { tag: "a WebP picture", answer: "accept", picked: true, size: Qt.size(6, 4),
                  file: () => decodeURIComponent(Qt.resolvedUrl("../../support/fixtures/tiny.webp").toString().substring(7)) },
            ];
        }

        function test_gallery(data) {
            t.picker.getImage(PicturePicker.Gallery);
            const dialog = t.picker.dialog;
            verify(dialog, "the file dialog is open");
            verify(dialog.nameFilters.length > 0);
            verify(dialog.nameFilters[0].indexOf("*.jpg") >= 0 && dialog.nameFilters[0].indexOf("*.png") >= 0,
                   dialog.nameFilters[0]);
            // Offered only where a decoder is installed: WebP by the set-up's image-format plugins.
            verify(dialog.nameFilters[0].indexOf("*.webp") >= 0, dialog.nameFilters[0]);
            compare(dialog.nameFilters[0], "Pictures (" + t.picker.galleryPatterns + ")");
            compare(dialog.fileMode, 0); // one file
            const path = data.file();
            if (data.answer === "accept") {
                // The non-native dialog selects only files of the folder it shows.
                dialog.currentFolder = "file://" + path.substring(0, path.lastIndexOf("/"));
                const name = path.substring(path.lastIndexOf("/") + 1);
                let entry = null;
                tryVerify(() => (entry = t.itemWithText(stage.Window.contentItem, name)) !== null, 10000);
                mouseClick(entry);
                const open = t.itemWithText(stage.Window.contentItem, "Open");
                verify(open, "the dialog's Open button");
                mouseClick(open);
            } else if (data.answer === "gone") {
                // The dialog answers with a file that is no longer there.
                t.picker.deliverFile("file://" + path);
            } else {
                dialog.reject();
            }
            if (data.picked) {
                tryCompare(t.pickedSpy, "count", 1);
                compare(t.pickedSpy.signalArguments[0][0], path);
                compare(t.nothingSpy.count, 0);
                if (data.size) {
                    // The picked file decodes, at its own size.
                    const shown = t.createTemporaryObject(pickedPicture, stage, { source: "file://" + path });
                    tryCompare(shown, "status", Image.Ready);
                    compare(shown.implicitWidth, data.size.width);
                    compare(shown.implicitHeight, data.size.height);
                }
            } else {
                tryCompare(t.nothingSpy, "count", 1);
                compare(t.pickedSpy.count, 0);
            }
            tryCompare(t.picker, "dialog", null);
            compare(t.topPage(), t.page);
        }

        function test_secondRequestWhileOpenPicksNothing() {
            t.picker.getImage(PicturePicker.Gallery);
            const dialog = t.picker.dialog;
            verify(dialog);
            t.picker.getImage(PicturePicker.Camera);
            tryCompare(t.nothingSpy, "count", 1);
            // The open dialog still answers the first request.
            compare(t.picker.dialog, dialog);
            dialog.reject();
            tryCompare(t.nothingSpy, "count", 2);
        }
    }
}
