import QtQuick
import QtTest
import Orvane

// The page scaffold: where body and footer go, and nothing drawn outside the page.
Item {
    id: stage
    width: 450
    height: 600

    Rectangle {
        anchors.fill: parent
        color: "#00ff00"
    }

    Component {
        id: columnPage
        ScaffoldPage {
            x: 100
            y: 100
            title: "Column"
            spacing: Style.spacingLarge
            topPadding: Style.spacingSmall
            Rectangle { objectName: "first"; width: 50; height: 30; color: "red" }
            Rectangle { objectName: "second"; width: 500; height: 30; color: "blue" }
        }
    }

    Component {
        id: listPage
        ScaffoldPage {
            x: 100
            y: 100
            title: "List"
            bodySideMargin: 10
            body: ListView {
                objectName: "list"
                model: 40
                delegate: Rectangle { width: 600; height: 40; color: "blue" }
            }
            footer: Rectangle { objectName: "action"; height: 50; color: "red" }
        }
    }

    Component {
        id: plainPage
        AppPage {
            x: 100
            y: 100
            StandardBackdrop {}
        }
    }

    TestCase {
        name: "Scaffold"
        when: windowShown

        function test_nothingDrawnOutsideThePage_data() {
            return [
                { tag: "column body", page: columnPage },
                { tag: "list body and footer", page: listPage },
                { tag: "page with the backdrop art", page: plainPage }
            ];
        }

        function test_nothingDrawnOutsideThePage(data) {
            const page = createTemporaryObject(data.page, stage, { width: 200, height: 300 });
            // The backdrop art loads asynchronously.
            const art = [findChild(page, "backdropHair"), findChild(page, "backdropCutter")];
            tryVerify(() => art.every(image => image.status === Image.Ready));
            const shot = grabImage(stage);
            // Just outside each edge (the art overhangs the top right and bottom left).
            const outside = [[305, 150], [305, 110], [150, 95], [150, 405], [95, 350], [120, 405], [310, 200]];
            for (const p of outside)
                verify(Qt.colorEqual(shot.pixel(p[0], p[1]), "#00ff00"), `pixel ${p} outside the page is painted`);
            verify(!Qt.colorEqual(shot.pixel(150, 250), "#00ff00"));
        }

        // The page is white behind everything, the bottom action's margins and a page without
        // the backdrop included: nothing of the window shows through.
        function test_pageIsWhiteAroundTheFooter() {
            const page = createTemporaryObject(listPage, stage, { width: 200, height: 300, showBackdrop: false });
            waitForRendering(page);
            const shot = grabImage(stage);
            const action = findChild(page, "action");
            const a = action.mapToItem(stage, 0, 0);
            for (const p of [[a.x - 8, a.y + 10], [a.x + 20, a.y - 8], [a.x + 20, a.y + action.height + 8]])
                verify(Qt.colorEqual(shot.pixel(p[0], p[1]), Style.white), `pixel ${p} beside the action: ${shot.pixel(p[0], p[1])}`);
            verify(Qt.colorEqual(shot.pixel(a.x + 20, a.y + 10), "red"));
        }

        function test_columnBodyLaysOutWithSpacingAndPadding() {
            const page = createTemporaryObject(columnPage, stage, { width: 200, height: 300 });
            const first = findChild(page, "first");
            const second = findChild(page, "second");
            compare(first.y, Style.spacingSmall);
            compare(second.y, first.y + first.height + Style.spacingLarge);
            const body = findChild(page, "scaffoldBody");
            compare(body.y, page.appBar.height);
            compare(body.height, page.height - page.appBar.height);
        }

        function test_listBodyFillsAboveTheFooterAndStopsAtItsEnds() {
            const page = createTemporaryObject(listPage, stage, { width: 200, height: 300 });
            const list = findChild(page, "list");
            const action = findChild(page, "action");
            const body = findChild(page, "scaffoldBody");
            compare(list.parent, body);
            compare(list.boundsBehavior, Flickable.StopAtBounds);
            compare(action.width, page.width - 2 * page.footerPadding);
            compare(body.height, page.height - page.appBar.height - action.height - 2 * page.footerPadding);
            compare(list.height, body.height);
            compare(list.x, 10);
            compare(list.width, page.width - 20);
            // Dragged with a mouse, upwards past the start: it stays at its start.
            mouseDrag(list, 50, 50, 0, 150, Qt.LeftButton, Qt.NoModifier, 10);
            compare(list.contentY, list.originY);
            mouseDrag(list, 50, 150, 0, -100, Qt.LeftButton, Qt.NoModifier, 10);
            verify(list.contentY > list.originY);
        }

        function test_sizeGivenLate() {
            const page = createTemporaryObject(listPage, stage, { width: 0, height: 0 });
            const list = findChild(page, "list");
            const action = findChild(page, "action");
            page.width = 300;
            page.height = 500;
            compare(list.width, 300 - 20);
            compare(action.width, 300 - 2 * page.footerPadding);
            compare(list.height, 500 - page.appBar.height - action.height - 2 * page.footerPadding);
        }
    }
}
