import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: listPage; ArrivalListScreen {} }
    Component { id: detailsPage; ArrivalDetailsScreen {} }

    PageHarness {
        name: "Arrivals"
        when: windowShown

        function init() {
            Catalogue.documentPath = "";
            useDesktop(false);
        }

        function openList(file, width) {
            Catalogue.documentPath = file ? fixture(file) : "";
            const opened = open(listPage, {}, "ArrivalListScreen", width);
            tryVerify(() => opened.page.listState.loaded, 10000);
            waitForRendering(opened.page);
            return opened;
        }

        function test_grid_data() {
            return [
                { tag: "phone", desktop: false, width: 450, columns: 2, ratio: 0.85 },
                { tag: "desktop", desktop: true, width: 1300, columns: 4, ratio: 1300 / 1310 },
            ];
        }

        function test_grid(data) {
            useDesktop(data.desktop);
            const list = openList("", data.width).page;
            compare(findChild(list, "appBarTitle").text, "New Arrivals");
            const grid = findChild(list, "arrivalGrid");
            compare(grid.count, 8);
            const tiles = visibleNamed(grid, "arrivalTile");
            const tileWidth = (data.width - 32 - 16 * (data.columns - 1)) / data.columns;
            fuzzyCompare(tiles[0].width, tileWidth, 1e-9);
            fuzzyCompare(tiles[0].height, tileWidth / data.ratio, 1e-9);
            // Columns 16 apart, rows 8 apart.
            const a = tiles[0].mapToItem(list, 0, 0);
            const b = tiles[1].mapToItem(list, 0, 0);
            const below = tiles[data.columns].mapToItem(list, 0, 0);
            fuzzyCompare(b.x - a.x, tileWidth + 16, 1e-6);
            fuzzyCompare(below.y - a.y, tiles[0].height + 8, 1e-6);
            compare(below.x, a.x);
            compare(a.x, 16);
        }

        // A discount of 25 is shown after the price, struck through with a line 3 thick.
        function test_priceAndDiscount() {
            const list = openList("three_arrivals").page;
            compare(visibleNamed(list, "arrivalTitle").map(t => t.text), ["Arrival 1", "Arrival 2", "Arrival 3"]);
            compare(visibleNamed(list, "arrivalPrice").map(t => t.text), ["$ 10", "$ 11", "$ 12"]);
            const discount = visibleNamed(list, "arrivalDiscount")[0];
            compare(discount.text, "$ 25");
            const line = findChild(discount, "strikeLine");
            compare(line.height, 3);
            verify(line.width > 0);
            verify(line.y > 0 && line.y + line.height < discount.height);
            const price = visibleNamed(list, "arrivalPrice")[0];
            compare(discount.mapToItem(list, 0, 0).x - price.mapToItem(list, price.width, 0).x, 8);
        }

        // Amounts no price can be are left out: the price shows "$ " alone, and a discount left
        // out is not shown at all (no struck-through "$ "); the price then stands alone, centred.
        function test_impossibleAmounts() {
            ignoreWarning("arrival: 4 faults in 2 of its 3 records, each left blank; the first: arrival[0]: "
                          + "\"price\" is a number too large to read, not an amount; it is left out");
            const list = openList("impossible_amounts").page;
            const tiles = visibleNamed(list, "arrivalTile");
            compare(tiles.length, 3);
            const priceOf = tile => findChild(tile, "arrivalPrice");
            const discountOf = tile => findChild(tile, "arrivalDiscount");
            compare(tiles.map(t => priceOf(t).text), ["$ ", "$ ", "$ 45"]);
            compare(tiles.map(t => discountOf(t).visible), [false, false, true]);
            compare(discountOf(tiles[2]).text, "$ 25");
            const price = priceOf(tiles[0]);
            const centre = price.mapToItem(tiles[0], price.width / 2, 0).x;
            fuzzyCompare(centre, tiles[0].width / 2, 1);
        }

        function test_emptyList() {
            const list = openList("no_arrivals").page;
            compare(findChild(list, "arrivalGrid").count, 0);
        }

        // Any tile opens the same details page.
        function test_tileOpensDetails() {
            const opened = openList("three_arrivals");
            mouseClick(visibleNamed(opened.page, "arrivalTile")[2]);
            const details = pageNamed(opened.harness, "ArrivalDetailsScreen");
            compare(findChild(details, "appBarTitle").text, "New Arrival Details");
            compare(findChild(details, "itemTitle").text, "Diamond Facial");
        }

        function test_detailsTexts() {
            const details = open(detailsPage, {}, "ArrivalDetailsScreen").page;
            compare(findChild(details, "itemDescription").text,
                    "It is a long established fact that a reader will be distracted by the readable content of a page when looking at its layout");
            const rows = [["totalRow", "Total", "$ 50"], ["discountRow", "Discount", "$ 20"], ["totalPayRow", "Total Pay", "$ 30"]];
            for (const r of rows) {
                const row = findChild(details, r[0]);
                compare(findChild(row, "priceLabel").text, r[1]);
                compare(findChild(row, "priceAmount").text, r[2]);
            }
            compare(findChild(findChild(details, "totalPayRow"), "priceLabel").font.weight, 700);
            compare(findChild(details, "bookNow").text, "Book Now");
            const carousel = findChild(details, "arrivalCarousel");
            compare(carousel.count, 8);
            compare(carousel.height, 0.22 * 900);
            compare(carousel.viewportFraction, 1.0);
            compare(carousel.autoPlayInterval, 5000);
            compare(carousel.autoPlayAnimationDuration, 800);
            compare(visibleNamed(details, "dot").length, 8);
        }

        function test_detailsOnDesktop() {
            useDesktop(true);
            const details = open(detailsPage, {}, "ArrivalDetailsScreen", 1300).page;
            compare(findChild(details, "arrivalCarousel").height, 0.4 * 900);
            compare(findChild(details, "arrivalCarousel").width, 1300);
        }

        function dotOpacity(dot) {
            return dot.children[0].opacity;
        }

        // Tapping the fifth dot moves straight to the fifth picture and marks its dot.
        function test_dots() {
            const details = open(detailsPage, {}, "ArrivalDetailsScreen").page;
            const dots = visibleNamed(details, "dot");
            compare(dotOpacity(dots[0]), 1);
            fuzzyCompare(dotOpacity(dots[1]), 0.4, 1e-6);
            mouseClick(dots[4]);
            tryCompare(details, "currentIndex", 4, 10000);
            tryVerify(() => !details.carousel.controller.animating);
            compare(details.carousel.controller.position, 4);
            compare(dotOpacity(dots[4]), 1);
            fuzzyCompare(dotOpacity(dots[0]), 0.4, 1e-6);
        }

        // After two automatic moves a tap on the picture asks for the gallery at index 2, and
        // the carousel wraps from the eighth picture to the first.
        function test_autoAdvanceAndTap() {
            const details = open(detailsPage, {}, "ArrivalDetailsScreen").page;
            const carousel = details.carousel;
            carousel.autoPlayInterval = 150;
            carousel.autoPlayAnimationDuration = 60;
            tryCompare(details, "currentIndex", 2, 10000);
            carousel.autoPlay = false;
            tryVerify(() => !carousel.controller.animating);
            const spy = createTemporaryObject(spyComponent, details, { target: details, signalName: "pictureTapped" });
            mouseClick(carousel);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 2);

            carousel.controller.jumpToPage(7);
            carousel.autoPlay = true;
            tryCompare(details, "currentIndex", 0, 10000);
            verify(carousel.controller.position > 7.5);
        }

        // Dragging the picture by hand moves it and the dots follow.
        function test_manualMove() {
            const details = open(detailsPage, {}, "ArrivalDetailsScreen").page;
            const carousel = details.carousel;
            mouseDrag(carousel, 400, 100, -300, 0);
            tryVerify(() => !carousel.controller.animating && !carousel.controller.pressed);
            compare(details.currentIndex, 1);
            const dots = visibleNamed(details, "dot");
            compare(dotOpacity(dots[1]), 1);
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
