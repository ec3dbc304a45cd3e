import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component {
        id: harnessComponent
        PageHarness.Stack {}
    }
    Component {
        id: dashboardPage
        DashboardScreen {}
    }

    TestCase {
        id: test
        name: "Dashboard"
        when: windowShown

        function fixture(name) {
            return Qt.resolvedUrl("../../support/fixtures/" + name + ".json").toString();
        }

        // Opens the dashboard on a fresh stack and waits until its document is loaded.
        function openDashboard(documentPath, width) {
            const harness = createTemporaryObject(harnessComponent, window, { width: width || 450 });
            Catalogue.documentPath = documentPath || "";
            harness.navigator.push(dashboardPage, {}, RouteKind.FadeThrough);
            let dashboard = null;
            tryVerify(() => (dashboard = findChild(harness, "DashboardScreen")) !== null);
            tryVerify(() => dashboard.dashboardState.loaded, 10000);
            // Cards are built between frames once the lists are stored.
            tryVerify(() => visibleChildrenNamed(dashboard, "cardLoader").every(l => l.status === Loader.Ready), 10000);
            return { harness: harness, dashboard: dashboard };
        }

        // Scrolls the dashboard so that an item of it is in view.
        function reveal(dashboard, item) {
            const page = findChild(dashboard, "dashboardPage");
            const y = item.mapToItem(page.contentItem, 0, 0).y;
            page.contentY = Math.max(0, Math.min(y - 100, page.contentHeight - page.height));
            waitForRendering(dashboard);
            return item;
        }

        function pageNamed(harness, objectName) {
            let page = null;
            tryVerify(() => (page = findChild(harness, objectName)) !== null, 10000, objectName);
            return page;
        }

        function visibleChildrenNamed(parent, objectName) {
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

        function init() {
            Catalogue.documentPath = "";
            Platform.overrideForTesting(-1);
            ContextX.setSize(450, 900);
        }

        function cleanupTestCase() {
            Platform.overrideForTesting(-1);
            ContextX.setSize(450, 900);
        }

        function test_emptyUntilLoadedAndHeadersAtOnce() {
            const harness = createTemporaryObject(harnessComponent, window);
            harness.navigator.push(dashboardPage, {}, RouteKind.FadeThrough);
            let dashboard = null;
            tryVerify(() => (dashboard = findChild(harness, "DashboardScreen")) !== null);
            // Created with empty lists; the headers are there from the start.
            if (!dashboard.dashboardState.loaded) {
                compare(visibleChildrenNamed(dashboard, "categoryTile").length, 0);
                compare(findChild(dashboard, "specialistRow").count, 0);
                compare(findChild(dashboard, "bannerCarousel").count, 0);
            }
            compare(findChild(findChild(dashboard, "specialistHeader"), "sectionTitle").text, "Hair Specialist");
            compare(findChild(findChild(dashboard, "arrivalHeader"), "sectionTitle").text, "New Arrivals");
            tryVerify(() => dashboard.dashboardState.loaded, 10000);
        }

        function test_packagedDocument() {
            const d = openDashboard("").dashboard;
            const state = d.dashboardState;
            verify(state.categories.count >= 8);
            verify(state.banners.length >= 5);
            compare(findChild(d, "bannerCarousel").count, state.banners.length);
            compare(visibleChildrenNamed(findChild(d, "categoryGrid"), "categoryTile").length, state.categories.count);
            compare(findChild(d, "specialistRow").count, state.specialists.count);
            compare(findChild(d, "arrivalRow").count, 5);
            const titles = visibleChildrenNamed(findChild(d, "categoryGrid"), "categoryTitle").map(t => t.text);
            compare(titles[0], "Haircut");
            compare(titles[1], "Hair Color");
        }

        // Tiles exist only near what is on screen, wherever the page is scrolled to.
        function test_tilesCreatedNearTheView() {
            const d = openDashboard(fixture("many_categories")).dashboard;
            compare(d.dashboardState.categories.count, 3000);
            const page = findChild(d, "dashboardPage");
            const grid = findChild(d, "categoryGrid");
            const tiles = () => visibleChildrenNamed(d, "categoryTile");
            verify(tiles().length > 0);
            verify(tiles().length < 60, "tiles created: " + tiles().length);
            // The last row, at the bottom of a tall page, is built when it is scrolled to.
            page.contentY = page.contentHeight - page.height;
            const last = () => tiles().find(t => t.title === "Category 2999");
            tryVerify(() => last() !== undefined, 10000);
            verify(tiles().length < 60, "tiles created: " + tiles().length);
            // It is on screen, in its row of the whole grid.
            const lastRow = Math.ceil(3000 / 3) - 1;
            fuzzyCompare(last().y, lastRow * last().height, 0.5);
            const top = last().mapToItem(page, 0, 0).y;
            verify(top >= 0 && top + last().height <= page.height, "tile at " + top);
        }

        function test_cardTexts() {
            const d = openDashboard(fixture("three_arrivals")).dashboard;
            const row = findChild(d, "specialistRow");
            tryCompare(row, "count", 3);
            const fees = visibleChildrenNamed(row, "specialistFees").map(t => t.text);
            compare(fees, ["$ 30", "$ 30", "$ 30.0"]);
            const names = visibleChildrenNamed(row, "specialistName").map(t => t.text);
            compare(names, ["Ava Whole", "Bo Half", "Cy Real"]);
            const stars = visibleChildrenNamed(row, "specialistRating");
            compare(stars.map(s => s.rating), [4.0, 4.5, 3.5]);
            compare(stars[0].starSize, 22);
            const arrivals = findChild(d, "arrivalRow");
            compare(visibleChildrenNamed(arrivals, "arrivalTitle").map(t => t.text), ["Arrival 1", "Arrival 2", "Arrival 3"]);
            compare(visibleChildrenNamed(arrivals, "arrivalPrice")[0].text, "Starting from $ 10");
            const check = visibleChildrenNamed(arrivals, "checkNow")[0];
            compare(check.text, "Check Now ->");
            verify(check.font.underline);
            const view = visibleChildrenNamed(findChild(d, "specialistHeader"), "viewAll")[0];
            compare(view.children[0].text, "View All");
        }

        function test_arrivalRow_data() {
            return [
                { tag: "three arrivals, all shown", file: "three_arrivals", row: 3, all: 3 },
                { tag: "eight arrivals, first five", file: "eight_arrivals", row: 5, all: 8 },
                { tag: "no arrivals", file: "no_arrivals", row: 0, all: 0 },
            ];
        }

        function test_arrivalRow(data) {
            const opened = openDashboard(fixture(data.file));
            const d = opened.dashboard;
            compare(findChild(d, "arrivalRow").count, data.row);
            compare(d.dashboardState.arrivals.count, data.all);
            if (data.row > 0) {
                const titles = visibleChildrenNamed(findChild(d, "arrivalRow"), "arrivalTitle").map(t => t.text);
                compare(titles[titles.length - 1], "Arrival " + Math.min(data.row, titles.length));
            }
            // "View All" leads to every arrival.
            waitForRendering(d);
            mouseClick(reveal(d, findChild(findChild(d, "arrivalHeader"), "viewAll")));
            const list = pageNamed(opened.harness, "ArrivalListScreen");
            tryCompare(list.listState, "loaded", true);
            compare(list.listState.arrivals.count, data.all);
        }

        // With no banners the carousel keeps its height: nothing below it moves.
        function test_emptyBanners() {
            const withBanners = openDashboard(fixture("three_arrivals")).dashboard;
            waitForRendering(withBanners);
            const gridY = findChild(withBanners, "categoryGrid").mapToItem(withBanners, 0, 0).y;
            const opened = openDashboard(fixture("no_banners"));
            const without = opened.dashboard;
            waitForRendering(without);
            const carousel = findChild(without, "bannerCarousel");
            compare(carousel.count, 0);
            compare(carousel.height, 0.22 * 900);
            compare(findChild(without, "categoryGrid").mapToItem(without, 0, 0).y, gridY);
            // Touching an empty carousel does nothing and nothing fails.
            const depth = opened.harness.navigator.depth;
            mouseClick(carousel);
            wait(50);
            compare(opened.harness.navigator.depth, depth);
        }

        function test_categoryWithoutServices() {
            const d = openDashboard(fixture("no_banners")).dashboard;
            const tiles = visibleChildrenNamed(findChild(d, "categoryGrid"), "categoryTile");
            compare(tiles.length, 2);
            compare(findChild(tiles[1], "categoryTitle").text, "Empty Category");
            compare(d.dashboardState.categories.categoryData(1).length, 0);
            compare(d.dashboardState.categories.categoryData(0)[0].title, "Classic Cut");
        }

        function test_phoneGeometry() {
            const d = openDashboard(fixture("three_arrivals")).dashboard;
            compare(findChild(d, "bannerCarousel").height, 198);
            const grid = findChild(d, "categoryGrid");
            compare(grid.columns, 3);
            const tile = visibleChildrenNamed(grid, "categoryTile")[0];
            compare(tile.width, (418 - 16) / 3);
            compare(tile.height, tile.width / 0.75);
            const card = visibleChildrenNamed(findChild(d, "specialistRow"), "specialistCard")[0];
            compare(card.width, 16 + 157.5);
            compare(card.height, 280);
            compare(visibleChildrenNamed(card, "framedPicture")[0].width, 147.5);
            compare(findChild(d, "arrivalRow").height, 270);
        }

        function test_desktopGeometry() {
            Platform.overrideForTesting(1);
            ContextX.setSize(1300, 900);
            const d = openDashboard(fixture("three_arrivals"), 1300).dashboard;
            compare(findChild(d, "bannerCarousel").height, 270);
            const grid = findChild(d, "categoryGrid");
            compare(grid.columns, 4);
            const tile = visibleChildrenNamed(grid, "categoryTile")[0];
            compare(tile.width, (1268 - 24) / 4);
            compare(tile.height, tile.width / (1300 / 800));
            const card = visibleChildrenNamed(findChild(d, "specialistRow"), "specialistCard")[0];
            compare(card.width, 16 + 260);
            compare(visibleChildrenNamed(card, "framedPicture")[0].width, 220);
        }

        function test_controls_data() {
            return [
                { tag: "banner", target: "bannerCarousel", opens: "SpecialistListScreen", title: "Makeup" },
                { tag: "specialists View All", header: "specialistHeader", opens: "SpecialistListScreen", title: "Hair Specialist" },
                { tag: "specialist card", card: "specialistCard", row: "specialistRow", opens: "SpecialistDetailsScreen" },
                { tag: "arrivals View All", header: "arrivalHeader", opens: "ArrivalListScreen" },
                { tag: "arrival card", card: "arrivalCard", row: "arrivalRow", opens: "ArrivalDetailsScreen" },
            ];
        }

        function test_controls(data) {
            const opened = openDashboard(fixture("three_arrivals"));
            const d = opened.dashboard;
            const depth = opened.harness.navigator.depth;
            waitForRendering(d);
            if (data.target)
                mouseClick(reveal(d, findChild(d, data.target)));
            else if (data.header)
                mouseClick(reveal(d, findChild(findChild(d, data.header), "viewAll")));
            else
                mouseClick(reveal(d, visibleChildrenNamed(findChild(d, data.row), data.card)[1]));
            const page = pageNamed(opened.harness, data.opens);
            compare(opened.harness.navigator.depth, depth + 1);
            if (data.title)
                compare(page.title, data.title);
        }

        // A category tile opens its service list with its title and its services.
        function test_categoryTapOpensItsServices() {
            const opened = openDashboard(fixture("three_arrivals"));
            const depth = opened.harness.navigator.depth;
            waitForRendering(opened.dashboard);
            const tile = visibleChildrenNamed(findChild(opened.dashboard, "categoryGrid"), "categoryTile")[0];
            mouseClick(tile);
            const list = pageNamed(opened.harness, "ServiceListScreen");
            compare(opened.harness.navigator.depth, depth + 1);
            compare(list.title, tile.title);
            compare(list.categoryData.length, opened.dashboard.dashboardState.categories.categoryData(0).length);
        }

        // A press dragged past the drag distance, in any direction, quick or slow, with the
        // page at its top or at its end, is never a tap: nothing opens. A tap still does.
        function test_dragsAreNotTaps_data() {
            return [
                { tag: "banner, page at top", surface: "banner", atEnd: false, opens: "SpecialistListScreen" },
                { tag: "category tile, page at top", surface: "tile", atEnd: false, opens: "ServiceListScreen" },
                { tag: "specialist card, page at top", surface: "specialist", atEnd: false, opens: "SpecialistDetailsScreen" },
                { tag: "arrival card, page at end", surface: "arrival", atEnd: true, opens: "ArrivalDetailsScreen" },
            ];
        }

        function test_dragsAreNotTaps(data) {
            const opened = openDashboard(fixture("three_arrivals"));
            const d = opened.dashboard;
            const nav = opened.harness.navigator;
            const page = findChild(d, "dashboardPage");
            const place = () => {
                page.contentY = data.atEnd ? page.contentHeight - page.height : 0;
                waitForRendering(d);
            };
            const surface = () => {
                if (data.surface === "banner")
                    return findChild(d, "bannerCarousel");
                if (data.surface === "tile")
                    return visibleChildrenNamed(findChild(d, "categoryGrid"), "categoryTile")[1];
                const row = findChild(d, data.surface === "specialist" ? "specialistRow" : "arrivalRow");
                return visibleChildrenNamed(row, data.surface + "Card")[0];
            };
            const depth = nav.depth;
            const past = Qt.styleHints.startDragDistance + 4;
            const directions = { down: [0, 1], up: [0, -1], left: [-1, 0], right: [1, 0] };
            for (const way in directions) {
                for (const distance of [past, 210]) {
                    for (const stepMs of [25, 120]) {
                        place();
                        tryVerify(() => !page.moving, 10000);
                        const item = surface();
                        const x = item.width / 2;
                        const y = Math.min(item.height / 2, 60);
                        const steps = 8;
                        mousePress(item, x, y);
                        for (let i = 1; i <= steps; ++i)
                            mouseMove(item, x + directions[way][0] * distance * i / steps,
                                      y + directions[way][1] * distance * i / steps, stepMs, Qt.LeftButton);
                        mouseRelease(item, x + directions[way][0] * distance, y + directions[way][1] * distance);
                        compare(nav.depth, depth, `${way} ${distance} px, ${stepMs} ms a step`);
                        tryVerify(() => !page.moving, 10000);
                    }
                }
            }
            place();
            mouseClick(surface());
            pageNamed(opened.harness, data.opens);
            compare(nav.depth, depth + 1);
        }

        function test_pageScrollsAndClamps() {
            const d = openDashboard(fixture("eight_arrivals")).dashboard;
            const page = findChild(d, "dashboardPage");
            verify(page.contentHeight > page.height);
            compare(page.boundsBehavior, Flickable.StopAtBounds);
            mouseDrag(page, 200, 700, 0, -400);
            tryVerify(() => page.contentY > 0);
            tryVerify(() => !page.moving);
            verify(page.contentY <= page.contentHeight - page.height);
        }
    }
}
