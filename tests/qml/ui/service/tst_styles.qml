import QtQuick
import QtTest
import Orvane
import OrvaneTest
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: wallPage; StyleListScreen {} }
    Component { id: galleryPage; StyleGalleryScreen {} }
    Component { id: highlightsPage; HighLightsListScreen {} }
    Component {
        id: bareWall
        StaggeredGrid {
            crossAxisCount: 4
            spacing: 12
            delegate: Rectangle {
                objectName: "bareTile"
                required property int tileIndex
                required property real tileX
                required property real tileY
                required property real tileWidth
                required property real tileHeight
                x: tileX; y: tileY; width: tileWidth; height: tileHeight
            }
        }
    }

    PageHarness {
        name: "Styles"
        when: windowShown

        function init() {
            useDesktop(false);
        }

        function waitActive(harness, page) {
            tryVerify(() => harness.navigator.phaseOf(page.routeId) === Navigator.Active, 10000);
            waitForRendering(page);
        }

        // Every tile of a scrolling wall, met by scrolling it from top to bottom.
        function allTiles(wall) {
            const seen = {};
            for (let y = 0; y <= wall.contentHeight; y += wall.height / 2) {
                wall.contentY = Math.min(y, Math.max(0, wall.contentHeight - wall.height));
                visibleNamed(wall, "styleTile").forEach(t => seen[t.tileIndex] = t);
            }
            return Object.keys(seen).map(k => seen[k]);
        }

        function test_wall_data() {
            return [
                { tag: "phone", desktop: false, width: 450, columns: 2 },
                { tag: "desktop", desktop: true, width: 1300, columns: 4 },
            ];
        }
        function test_wall(data) {
            useDesktop(data.desktop);
            const opened = open(wallPage, {}, "StyleListScreen", data.width);
            compare(findChild(opened.page, "appBarTitle").text, "New Styles");
            const wall = findChild(opened.page, "styleWall");
            compare(wall.layout.tileCount, 23);
            const tiles = allTiles(wall);
            compare(tiles.length, 23);
            const xs = {};
            tiles.forEach(t => xs[Math.round(t.x)] = true);
            compare(Object.keys(xs).length, data.columns);
            // Staggered: tiles of one row do not all start at the same height.
            const firstRow = tiles.filter(t => t.tileIndex >= data.columns && t.tileIndex < 2 * data.columns);
            verify(firstRow.some(t => Math.abs(t.y - firstRow[0].y) > 1));
            // Heights follow the pictures' proportions at the tile's width.
            tiles.forEach(t => fuzzyCompare(t.height / t.width,
                                            opened.page.styles.pictureAspect(opened.page.styles.images[t.tileIndex]), 0.001));
        }

        // A grid given its size late lays out again: no tile keeps the width it had at 0.
        function test_wallSizedLate() {
            const tiles = [];
            for (let i = 0; i < 6; ++i)
                tiles.push({ cells: 2, aspect: 1 + (i % 3) * 0.25 });
            const wall = createTemporaryObject(bareWall, window, { width: 0, height: 0, tiles: tiles });
            waitForRendering(wall);
            wall.width = 418;
            wall.height = 900;
            waitForRendering(wall);
            const shown = visibleNamed(wall, "bareTile");
            compare(shown.length, 6);
            shown.forEach(t => compare(t.width, 203));
            compare(shown.map(t => t.x).filter(x => x > 0).length, 3);
        }

        // The last tile opens the gallery on the 23rd picture; the next one is the first.
        function test_lastTileThenWrap() {
            const opened = open(wallPage, {}, "StyleListScreen");
            waitActive(opened.harness, opened.page);
            const wall = findChild(opened.page, "styleWall");
            wall.contentY = wall.contentHeight - wall.height;
            waitForRendering(opened.page);
            const last = visibleNamed(wall, "styleTile").find(t => t.tileIndex === 22);
            verify(last);
            mouseClick(last);
            const viewer = pageNamed(opened.harness, "StyleGalleryScreen");
            compare(viewer.carousel.currentIndex, 22);
            waitActive(opened.harness, viewer);
            viewer.carousel.controller.nextPage(0);
            tryCompare(viewer.carousel, "currentIndex", 0);
        }

        function openGallery(images, start) {
            const opened = open(galleryPage, { images: images, startIndex: start }, "StyleGalleryScreen");
            waitActive(opened.harness, opened.page);
            return opened;
        }

        // A list of strings, as the app's callers hand over.
        Component { id: pathList; QtObject { property list<string> paths } }
        function styles(n) {
            const list = [];
            for (let i = 0; i < n; ++i)
                list.push("assets/images/extra/gallery/style" + (i % 7 + 1) + ".jpg");
            const holder = createTemporaryObject(pathList, window);
            holder.paths = list;
            return holder.paths;
        }

        // Dragging with the mouse, the arrow keys and the wheel turn pictures, endlessly both ways.
        function test_galleryTurns_data() {
            return [
                { tag: "drag left past the last", count: 5, start: 4, how: "drag", forward: true, expected: 0 },
                { tag: "drag right before the first", count: 5, start: 0, how: "drag", forward: false, expected: 4 },
                { tag: "right arrow", count: 5, start: 4, how: "key", forward: true, expected: 0 },
                { tag: "left arrow", count: 5, start: 0, how: "key", forward: false, expected: 4 },
                { tag: "wheel down", count: 5, start: 2, how: "wheel", forward: true, expected: 3 },
                { tag: "wheel up", count: 5, start: 0, how: "wheel", forward: false, expected: 4 },
                { tag: "one picture wraps to itself", count: 1, start: 0, how: "drag", forward: true, expected: 0 },
            ];
        }
        function test_galleryTurns(data) {
            const opened = openGallery(styles(data.count), data.start);
            const page = opened.page;
            compare(findChild(page, "appBarTitle").text, "Images");
            const carousel = page.carousel;
            compare(carousel.currentIndex, data.start);
            const y = carousel.height / 2;
            if (data.how === "drag") {
                const from = data.forward ? carousel.width * 0.8 : carousel.width * 0.2;
                const to = data.forward ? carousel.width * 0.1 : carousel.width * 0.9;
                mousePress(carousel, from, y);
                for (let i = 1; i <= 10; ++i)
                    mouseMove(carousel, from + (to - from) * i / 10, y, 10);
                mouseRelease(carousel, to, y);
            } else if (data.how === "key") {
                page.forceActiveFocus();
                keyClick(data.forward ? Qt.Key_Right : Qt.Key_Left);
            } else {
                mouseWheel(carousel, carousel.width / 2, y, 0, data.forward ? -120 : 120);
            }
            tryVerify(() => !carousel.controller.animating && !carousel.controller.dragging, 10000);
            compare(carousel.currentIndex, data.expected);
            // The shown picture sits centred, whole.
            const pictures = visibleNamed(carousel, "galleryPicture")
                .filter(p => Math.abs(p.mapToItem(carousel, 0, 0).x) < 1);
            verify(pictures.length >= 1);
            compare(pictures[0].slideIndex, data.expected);
        }

        // A picture is drawn at its own size, shrunk only where the page is smaller, centred,
        // and its own corners are rounded.
        function test_galleryPictureSize_data() {
            const dir = "assets/images/extra/gallery/";
            return [
                { tag: "375x500 on a phone page", image: dir + "style1.jpg", width: 450, height: 900, drawn: Qt.size(375, 500) },
                { tag: "500x375 on a desktop page", image: dir + "style4.jpg", width: 1300, height: 900, drawn: Qt.size(500, 375) },
                { tag: "500x500 on a narrow page", image: dir + "style2.jpg", width: 300, height: 900, drawn: Qt.size(300, 300) },
                { tag: "375x500 on a short page", image: dir + "style1.jpg", width: 450, height: 456, drawn: Qt.size(300, 400) }
            ];
        }
        function test_galleryPictureSize(data) {
            const list = createTemporaryObject(pathList, window);
            list.paths = [data.image];
            const harness = createTemporaryObject(harnessComponent, window, { width: data.width, height: data.height });
            harness.navigator.push(galleryPage, { images: list.paths, startIndex: 0 }, RouteKind.FadeThrough);
            const page = pageNamed(harness, "StyleGalleryScreen");
            waitActive(harness, page);
            const picture = visibleNamed(page.carousel, "galleryPicture")
                .filter(p => Math.abs(p.mapToItem(page.carousel, 0, 0).x) < 1)[0];
            tryVerify(() => picture.ready, 10000);
            // The box is the page's; the picture sits in it at the expected size, centred.
            const rect = picture.paintedRect;
            fuzzyCompare(rect.width, data.drawn.width, 1);
            fuzzyCompare(rect.height, data.drawn.height, 1);
            fuzzyCompare(rect.x, (picture.width - rect.width) / 2, 1);
            fuzzyCompare(rect.y, (picture.height - rect.height) / 2, 1);
            verify(picture.height > data.drawn.height || data.tag.indexOf("short") >= 0);

            // Corners follow the picture: its corner pixel is the page's, a few pixels in it is its own.
            wait(800); // the fade over the placeholder
            waitForRendering(page);
            const shot = grabImage(page);
            const at = (x, y) => {
                const p = picture.mapToItem(page, rect.x + x, rect.y + y);
                return shot.pixel(Math.floor(p.x), Math.floor(p.y));
            };
            const near = (a, b) => Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) < 0.06;
            for (const corner of [[0, 0], [rect.width - 1, 0], [0, rect.height - 1], [rect.width - 1, rect.height - 1]]) {
                // The page beside the corner (or above or below it, where the picture fills the width).
                const out = rect.x >= 4 ? [corner[0] === 0 ? -4 : rect.width + 3, corner[1]]
                                        : [corner[0], corner[1] === 0 ? -4 : rect.height + 3];
                const background = at(out[0], out[1]);
                verify(near(at(corner[0], corner[1]), background), "rounded at " + corner + ": " + at(corner[0], corner[1]) + " vs " + background);
                const inX = corner[0] === 0 ? 6 : rect.width - 7;
                const inY = corner[1] === 0 ? 6 : rect.height - 7;
                verify(!near(at(inX, inY), background), "picture inside " + corner);
            }
        }

        function test_highlightsList() {
            const opened = open(highlightsPage, {}, "HighLightsListScreen");
            compare(findChild(opened.page, "appBarTitle").text, "Highlights");
            const list = findChild(opened.page, "highlightList");
            compare(list.count, 16);
            compare(list.model.slice(0, 8),
                    ["K-L1PNLLLFw", "OOODXJX3QIg", "otJsz68bsuQ", "ZSoMOnPrbvo",
                     "K-L1PNLLLFw", "OOODXJX3QIg", "otJsz68bsuQ", "ZSoMOnPrbvo"]);
            const entry = visibleNamed(list, "highlightEntry")[1];
            compare(entry.height, 210);
            compare(findChild(entry, "thumbnail").source.toString(), "https://img.youtube.com/vi/OOODXJX3QIg/0.jpg");
        }

        // The play rule: a phone pushes the player page; the desktop hands the watch page to
        // the system and leaves the stack as it is.
        Component { id: recorder; RecordingLinkOpener {} }
        function test_highlightPlayRule_data() {
            return [
                { tag: "phone", desktop: false, depth: 2, opened: [] },
                { tag: "desktop", desktop: true, depth: 1, opened: ["https://m.youtube.com/watch?v=otJsz68bsuQ"] },
            ];
        }
        function test_highlightPlayRule(data) {
            useDesktop(data.desktop);
            const links = createTemporaryObject(recorder, window);
            URLLauncherUtils.opener = links;
            const opened = open(highlightsPage, {}, "HighLightsListScreen", data.desktop ? 1300 : 450);
            waitActive(opened.harness, opened.page);
            const entry = visibleNamed(findChild(opened.page, "highlightList"), "highlightEntry")[2];
            compare(entry.height, data.desktop ? 290 : 210);
            // A malformed identifier does nothing anywhere.
            opened.page.playHighlight("not-an-id");
            mouseClick(entry);
            if (data.desktop) {
                tryCompare(links, "opened", data.opened);
            } else {
                const player = pageNamed(opened.harness, "HighlightVideoPlayerScreen");
                compare(player.videoId, "otJsz68bsuQ");
                compare(findChild(player, "appBarTitle").text, "Highlight Video");
            }
            compare(opened.harness.navigator.depth, data.depth);
            compare(links.opened, data.opened);
            URLLauncherUtils.opener = null;
        }
    }
}
