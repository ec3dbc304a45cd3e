import QtQuick
import QtTest
import Orvane

// The shared confirmation dialog and a page's snack bar.
Item {
    id: stage
    width: 450
    height: 800

    property int backs: 0

    // Stands in for the app's own back shortcut: the dialog must take Escape first.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        onActivated: stage.backs += 1
    }

    AppPage {
        id: page
        // Sized late, as a layout does.
        width: 0
        height: 0

        // Whatever the page shows under the snack bar.
        MouseArea {
            id: under
            property int presses: 0
            anchors.fill: parent
            onPressed: under.presses += 1
        }

        TapButton {
            id: opener
            width: 100
            height: 40
            text: "Open"
            onClicked: dialog.open()
        }

        ConfirmDialog {
            id: dialog
            title: "Cancel Appointment!"
            message: "Are you sure you want to cancel this appointment!"
            negativeText: "No"
            positiveText: "Yes"
        }
    }

    SignalSpy { id: negatives; target: dialog; signalName: "negativeClicked" }
    SignalSpy { id: positives; target: dialog; signalName: "positiveClicked" }

    TestCase {
        name: "ConfirmDialogAndSnack"
        when: windowShown

        function initTestCase() {
            page.width = stage.width;
            page.height = stage.height;
        }

        function init() {
            negatives.clear();
            positives.clear();
            stage.backs = 0;
            dialog.close();
        }

        function test_look() {
            dialog.open();
            const surface = findChild(dialog, "dialogSurface");
            compare(surface.border.width, 5);
            compare(surface.border.color, Style.colorPrimary);
            compare(surface.radius, 0);
            compare(findChild(dialog, "dialogTitle").font.pixelSize, 20);
            compare(findChild(dialog, "dialogNegative").width, 60);
            compare(findChild(dialog, "dialogPositive").width, 80);
            // Centred on the page, inside its margins, though the page was sized late.
            verify(surface.width >= 280 && surface.width <= stage.width - 80);
            fuzzyCompare(surface.x + surface.width / 2, stage.width / 2, 1);
            // The negative button comes first.
            const neg = findChild(dialog, "dialogNegative");
            const pos = findChild(dialog, "dialogPositive");
            verify(neg.mapToItem(stage, 0, 0).x < pos.mapToItem(stage, 0, 0).x);

            // The shadow under it is soft: from the frame down it lightens step by step to the
            // dimmed page, with no hard edge on the way.
            wait(300);
            waitForRendering(stage);
            const shot = grabImage(stage);
            const at = surface.mapToItem(stage, surface.width / 2, surface.height);
            const shade = [];
            for (let dy = 1; dy <= 24; ++dy)
                shade.push(shot.pixel(Math.round(at.x), Math.round(at.y) + dy - 1).r);
            const page = shade[shade.length - 1];
            verify(shade[0] < page - 0.04, `darker under the frame: ${shade[0]} vs ${page}`);
            for (let i = 1; i < shade.length; ++i) {
                verify(shade[i] >= shade[i - 1] - 0.002, `lightening at ${i}: ${shade}`);
                verify(shade[i] - shade[i - 1] < 0.03, `no hard edge at ${i}: ${shade}`);
            }
        }

        function test_everyWayOutOnlyCloses_data() {
            return [
                { tag: "negative", act: "dialogNegative", negatives: 1, positives: 0 },
                { tag: "positive", act: "dialogPositive", negatives: 0, positives: 1 },
                { tag: "tap outside", act: "barrier", negatives: 0, positives: 0 },
                { tag: "tap on the surface", act: "surface", negatives: 0, positives: 0, staysOpen: true },
                { tag: "escape", act: "escape", negatives: 0, positives: 0 }
            ];
        }

        function test_everyWayOutOnlyCloses(data) {
            mouseClick(opener);
            verify(dialog.opened);
            if (data.act === "barrier")
                mouseClick(stage, 10, stage.height - 10);
            else if (data.act === "surface")
                mouseClick(findChild(dialog, "dialogSurface"), 10, 10);
            else if (data.act === "escape")
                keyClick(Qt.Key_Escape);
            else
                mouseClick(findChild(dialog, data.act));
            compare(dialog.opened, data.staysOpen === true);
            compare(negatives.count, data.negatives);
            compare(positives.count, data.positives);
            // Back while the dialog was open closed the dialog, not the page.
            compare(stage.backs, 0);
        }

        function test_keyboard() {
            dialog.open();
            verify(findChild(dialog, "dialogNegative").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(dialog, "dialogPositive").activeFocus);
            keyClick(Qt.Key_Space);
            verify(!dialog.opened);
            compare(positives.count, 1);
            // With the dialog closed, Escape is the page's back again.
            keyClick(Qt.Key_Escape);
            compare(stage.backs, 1);
        }

        function test_snackMessagesInOrder() {
            page.showSnack("Notification On");
            page.showSnack("Notification Off");
            const bar = page.snackBar;
            verify(bar !== null);
            compare(bar.objectName, "snackBar");
            bar.queue.displayMs = 50;
            bar.queue.exitMs = 10;
            const surface = findChild(bar, "snackSurface");
            compare(bar.text, "Notification On");
            compare(surface.color, Style.colorPrimary);
            // The bar sits on the page's bottom edge.
            compare(bar.mapToItem(stage, 0, bar.height).y, stage.height);
            // The first was queued before the timings were shortened: it keeps its 4 s.
            tryCompare(bar, "text", "Notification Off", 10000);
            tryCompare(bar, "showing", false);
            // One bar per page, reused.
            page.showSnack("again");
            compare(page.snackBar, bar);
            tryCompare(bar, "text", "again");
            verify(bar.showing);

            // A tap on the bar sends its message away and reaches nothing under it.
            under.presses = 0;
            mouseClick(surface);
            compare(under.presses, 0);
            tryCompare(bar, "showing", false);
        }
    }
}
