import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: serviceListPage; ServiceListScreen {} }
    Component { id: detailsPage; ServiceDetailsScreen {} }
    Component { id: choicePage; SelectServiceScreen {} }
    Component { id: arrivalPage; ArrivalDetailsScreen {} }

    PageHarness {
        name: "Services"
        when: windowShown

        function init() {
            Catalogue.documentPath = "";
            useDesktop(false);
        }

        function services(n) {
            const list = [];
            for (let i = 0; i < n; ++i)
                list.push({ img: "assets/images/service/haircut_" + (i % 6 + 1) + ".png", title: "Cut " + (i + 1) });
            return list;
        }

        function localFixture() {
            return Qt.resolvedUrl("../../support/fixtures/services.json").toString();
        }

        function waitActive(harness, page) {
            tryVerify(() => harness.navigator.phaseOf(page.routeId) === Navigator.Active, 10000);
            waitForRendering(page);
        }

        function scrollTo(page, item) {
            const flick = findChild(page, "scaffoldFlickable");
            const y = item.mapToItem(flick.contentItem, 0, 0).y;
            flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height));
            waitForRendering(page);
        }

        // Tiles in rows: the distinct row positions and how many tiles each holds.
        function rowsOf(tiles) {
            const rows = {};
            tiles.forEach(t => { const y = Math.round(t.y); rows[y] = (rows[y] || 0) + 1; });
            return Object.keys(rows).map(Number).sort((a, b) => a - b).map(y => rows[y]);
        }

        function test_serviceGrid_data() {
            return [
                { tag: "seven on a phone", count: 7, desktop: false, rows: [3, 3, 1] },
                { tag: "seven on the desktop", count: 7, desktop: true, rows: [4, 3] },
                { tag: "empty", count: 0, desktop: false, rows: [] },
            ];
        }
        function test_serviceGrid(data) {
            useDesktop(data.desktop);
            const opened = open(serviceListPage, { title: "Haircut", categoryData: services(data.count) },
                                "ServiceListScreen", data.desktop ? 1300 : 450);
            compare(findChild(opened.page, "appBarTitle").text, "Haircut");
            const grid = findChild(opened.page, "serviceGrid");
            compare(grid.count, data.count);
            compare(rowsOf(visibleNamed(grid, "serviceTile")), data.rows);
            if (data.count > 0) {
                const tile = visibleNamed(grid, "serviceTile")[0];
                const ratio = data.desktop ? 1300 / 800 : 0.75;
                fuzzyCompare(tile.width / tile.height, ratio, 0.01);
            }
        }

        // The details page gets the tapped service's own title, not the category's.
        function test_serviceOpensItsDetails() {
            const opened = open(serviceListPage, { title: "Haircut", categoryData: services(7) }, "ServiceListScreen");
            mouseClick(visibleNamed(opened.page, "serviceTile")[4]);
            const details = pageNamed(opened.harness, "ServiceDetailsScreen");
            compare(details.title, "Cut 5");
            compare(findChild(details, "appBarTitle").text, "Cut 5");
        }

        function openDetails() {
            Catalogue.documentPath = localFixture();
            const opened = open(detailsPage, { title: "Bob Cut" }, "ServiceDetailsScreen");
            tryVerify(() => opened.page.details.loaded, 10000);
            waitActive(opened.harness, opened.page);
            return opened;
        }

        // 22 gallery images, 20 tiles: scrolling the whole gallery meets tiles 0 to 19 only.
        function test_galleryShowsTwentyTiles() {
            const opened = openDetails();
            const gallery = opened.page.gallery;
            compare(opened.page.details.galleryImages.length, 22);
            compare(gallery.layout.tileCount, 20);
            const seen = {};
            for (let x = 0; x <= gallery.contentWidth; x += gallery.width / 2) {
                gallery.contentX = Math.min(x, gallery.contentWidth - gallery.width);
                visibleNamed(gallery, "galleryTile").forEach(t => seen[t.tileIndex] = true);
            }
            const indices = Object.keys(seen).map(Number).sort((a, b) => a - b);
            compare(indices.length, 20);
            compare(indices[19], 19);
            // Tiles 2 and 3 share one column: same x, together the box's height.
            const two = gallery.layout.tileRect(2);
            const three = gallery.layout.tileRect(3);
            compare(two.x, three.x);
            compare(two.height + 8 + three.height, 330);
        }

        function test_tileNineteenOpensImageNineteen() {
            const opened = openDetails();
            const gallery = opened.page.gallery;
            gallery.contentX = gallery.contentWidth - gallery.width;
            waitForRendering(opened.page);
            const tile = visibleNamed(gallery, "galleryTile").find(t => t.tileIndex === 19);
            verify(tile);
            mouseClick(tile);
            const viewer = pageNamed(opened.harness, "StyleGalleryScreen");
            compare(viewer.images.length, 22);
            compare(viewer.startIndex, 19);
            compare(viewer.carousel.currentIndex, 19);
        }

        // A picture of the arrival carousel opens the gallery on it, with all eight pictures.
        function test_arrivalPictureOpensGallery() {
            const opened = open(arrivalPage, {}, "ArrivalDetailsScreen");
            waitActive(opened.harness, opened.page);
            opened.page.carousel.controller.jumpToPage(2);
            tryCompare(opened.page, "currentIndex", 2);
            const carousel = findChild(opened.page, "arrivalCarousel");
            mouseClick(carousel, carousel.width / 2, carousel.height / 2);
            const viewer = pageNamed(opened.harness, "StyleGalleryScreen");
            compare(viewer.images.length, 8);
            compare(viewer.images[7], "assets/images/extra/arrival_h.jpg");
            compare(viewer.carousel.currentIndex, 2);
        }

        function test_specialistsAndReviews() {
            const opened = openDetails();
            const strip = findChild(opened.page, "specialistStrip");
            compare(strip.height, 200);
            compare(strip.count, 3);
            compare(visibleNamed(opened.page, "review").length, 3);
            compare(findChild(opened.page, "description").trimLines, 10);
        }

        function test_viewAll_data() {
            return [
                { tag: "New Styles", header: "stylesHeader", screen: "StyleListScreen" },
                { tag: "Ready to serve", header: "specialistsHeader", screen: "SpecialistListScreen" },
                { tag: "Highlights", header: "highlightsHeader", screen: "HighLightsListScreen" },
                { tag: "Reviews", header: "reviewsHeader", screen: "ReviewListScreen" },
            ];
        }
        function test_viewAll(data) {
            const opened = openDetails();
            const header = findChild(opened.page, data.header);
            scrollTo(opened.page, header);
            mouseClick(findChild(header, "viewAll"));
            const pushed = pageNamed(opened.harness, data.screen);
            if (data.screen === "SpecialistListScreen")
                compare(pushed.title, "Ready to serve");
            compare(opened.harness.navigator.depth, 2);
        }

        function test_bookAppointment() {
            const opened = openDetails();
            const button = findChild(opened.page, "bookAppointment");
            scrollTo(opened.page, button);
            mouseClick(button);
            verify(pageNamed(opened.harness, "BookAppointmentScreen"));
        }

        // A highlight on a phone plays in the app's own player page; the thumbnail address
        // is the video's "/vi/<id>/0.jpg".
        function test_highlightCarousel() {
            const opened = openDetails();
            const carousel = opened.page.highlights;
            compare(carousel.height, 180);
            compare(carousel.count, 4);
            const thumbnails = visibleNamed(carousel, "thumbnail").map(t => t.source.toString());
            verify(thumbnails.indexOf("https://img.youtube.com/vi/K-L1PNLLLFw/0.jpg") >= 0, thumbnails);
            // It advances by itself every 3 s and wraps from the fourth back to the first.
            carousel.controller.jumpToPage(3);
            tryCompare(carousel, "currentIndex", 0, 10000);
        }

        // Choosing: no strip before a choice; the chosen tile filled and turning; one choice
        // across every category.
        function openChoice() {
            Catalogue.documentPath = localFixture();
            const opened = open(choicePage, {}, "SelectServiceScreen");
            tryVerify(() => opened.page.choice.loaded, 10000);
            waitActive(opened.harness, opened.page);
            return opened;
        }
        function tilesOf(page, category) {
            const card = visibleNamed(page, "categoryCard").find(c => c.index === category);
            return visibleNamed(card, "choiceTile");
        }
        function filled(tile) {
            return findChild(tile, "serviceCircle").color.a > 0;
        }

        function test_choiceCards() {
            const opened = openChoice();
            compare(findChild(opened.page, "appBarTitle").text, "Choose Service");
            const list = findChild(opened.page, "categoryCards");
            compare(list.count, 3);
            compare(tilesOf(opened.page, 0).length, 7);
            // The last card, built once it comes into view: its title over an empty grid.
            list.positionViewAtEnd();
            waitForRendering(opened.page);
            const last = visibleNamed(opened.page, "categoryCard").find(c => c.index === 2);
            verify(last);
            compare(findChild(last, "categoryTitle").text, "Empty");
            compare(tilesOf(opened.page, 2).length, 0);
            compare(opened.page.footer, null);
            compare(findChild(opened.page, "scaffoldFooter").height, 0);
        }

        function test_choosingAcrossCategories() {
            const opened = openChoice();
            const page = opened.page;
            mouseClick(tilesOf(page, 0)[1]);
            compare(page.choice.selectedCategory, 0);
            compare(page.choice.selectedService, 1);
            verify(filled(tilesOf(page, 0)[1]));
            fuzzyCompare(findChild(tilesOf(page, 0)[1], "serviceCircle").color.a, 0.3, 0.01);
            // The strip appears, 55 high with 16 around it.
            tryVerify(() => page.footer !== null);
            compare(page.footer.height, 55);
            compare(findChild(page, "scaffoldFooter").height, 55 + 32);

            // The same position in the second category: only that tile filled, only it turns.
            findChild(page, "categoryCards").positionViewAtIndex(1, ListView.Center);
            waitForRendering(page);
            mouseClick(tilesOf(page, 1)[1]);
            verify(!filled(tilesOf(page, 0)[1]));
            verify(filled(tilesOf(page, 1)[1]));
            const turning = findChild(tilesOf(page, 1)[1], "servicePicture");
            tryVerify(() => turning.rotation > 30 && turning.rotation < 330, 10000);
            compare(findChild(tilesOf(page, 0)[1], "servicePicture").rotation, 0);
            tryCompare(turning, "rotation", 360, 10000);

            // A second tap keeps the choice and turns it once more.
            mouseClick(tilesOf(page, 1)[1]);
            verify(filled(tilesOf(page, 1)[1]));
            tryVerify(() => turning.rotation > 0 && turning.rotation < 360, 10000);
            tryCompare(turning, "rotation", 360, 10000);
            compare(page.choice.selectedCategory, 1);
        }

        function test_continueOpensBooking() {
            const opened = openChoice();
            mouseClick(tilesOf(opened.page, 1)[0]);
            tryVerify(() => opened.page.footer !== null);
            waitForRendering(opened.page);
            mouseClick(findChild(opened.page, "continueButton"));
            verify(pageNamed(opened.harness, "BookAppointmentScreen"));
        }

        // One category of 300 services: only the rows near the view have tiles; a tile far down
        // does not exist until the list is scrolled near it, and those left behind are let go.
        // The grid is laid out as the whole grid would be, and the choice outlives its tile.
        function test_choiceTilesBuiltNearTheView() {
            Catalogue.documentPath = Qt.resolvedUrl("../../support/fixtures/many_services.json").toString();
            const opened = open(choicePage, {}, "SelectServiceScreen");
            tryVerify(() => opened.page.choice.loaded, 10000);
            waitActive(opened.harness, opened.page);
            const page = opened.page;
            const list = findChild(page, "categoryCards");
            const card = () => visibleNamed(page, "categoryCard").find(c => c.index === 0);
            const tileOf = service => visibleNamed(card(), "choiceTile").find(t => t.serviceIndex === service);
            const grid = findChild(card(), "choiceGrid");
            verify(tileOf(0));
            const w = tileOf(0).width;
            const h = tileOf(0).height;
            // 100 rows of 3, 8 apart, as a full grid would be.
            compare(grid.height, 100 * (h + 8) - 8);
            compare(grid.width, 3 * w + 2 * 8);
            compare(tileOf(4).x, w + 8);
            compare(tileOf(4).y, h + 8);

            const built = visibleNamed(card(), "choiceTile").length;
            verify(built >= 9 && built <= 60, built);
            verify(!tileOf(299));
            verify(!tileOf(150));

            // Near the middle: the middle rows are built, the first ones are let go.
            list.contentY = grid.mapToItem(list.contentItem, 0, 0).y + 50 * (h + 8);
            waitForRendering(page);
            verify(tileOf(150));
            verify(!tileOf(0));
            verify(!tileOf(299));
            verify(visibleNamed(card(), "choiceTile").length <= 60);

            // The end: the last tile, a choice there, and the next card below the grid.
            // (The list builds the cards beside the one it jumps to a moment later.)
            const toEnd = () => {
                list.positionViewAtEnd();
                tryVerify(() => card() !== undefined, 10000);
                list.positionViewAtEnd();
                waitForRendering(page);
            };
            toEnd();
            const last = tileOf(299);
            verify(last);
            compare(last.x, 2 * (w + 8));
            compare(last.y, 99 * (h + 8));
            mouseClick(last);
            compare(page.choice.selectedService, 299);
            verify(filled(last));
            const after = visibleNamed(page, "categoryCard").find(c => c.index === 1);
            verify(after);
            compare(findChild(after, "categoryTitle").text, "After");
            compare(visibleNamed(after, "choiceTile").length, 2);

            // Back to the top and down again: a new tile for the chosen service, still filled.
            list.positionViewAtBeginning();
            waitForRendering(page);
            verify(!tileOf(299));
            verify(tileOf(0) && !filled(tileOf(0)));
            toEnd();
            verify(filled(tileOf(299)));
            tryVerify(() => page.footer !== null);
        }

        function test_choiceGridDesktop() {
            useDesktop(true);
            Catalogue.documentPath = localFixture();
            const opened = open(choicePage, {}, "SelectServiceScreen", 1300);
            tryVerify(() => opened.page.choice.loaded, 10000);
            waitForRendering(opened.page);
            compare(rowsOf(tilesOf(opened.page, 0)), [4, 3]);
            const tile = tilesOf(opened.page, 0)[0];
            fuzzyCompare(tile.width / tile.height, 1300 / 700, 0.01);
        }
    }
}
