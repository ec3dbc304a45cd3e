import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: listPage; SpecialistListScreen {} }
    Component { id: detailsPage; SpecialistDetailsScreen {} }

    PageHarness {
        name: "Specialists"
        when: windowShown

        function init() {
            Catalogue.documentPath = "";
            useDesktop(false);
        }

        function openList(title, width) {
            Catalogue.documentPath = fixture("three_arrivals");
            const opened = open(listPage, { title: title },
                                "SpecialistListScreen", width);
            tryVerify(() => opened.page.listState.loaded, 10000);
            waitForRendering(opened.page);
            return opened;
        }

        function test_rows() {
            const list = openList("Hair Specialist").page;
            compare(findChild(list, "appBarTitle").text, "Hair Specialist");
            compare(findChild(list, "specialistList").count, 3);
            compare(visibleNamed(list, "specialistName").map(t => t.text), ["Ava Whole", "Bo Half", "Cy Real"]);
            compare(visibleNamed(list, "specialistService").map(t => t.text),
                    ["12 Service Complete", "7 Service Complete", "9 Service Complete"]);
            compare(visibleNamed(list, "specialistFees").map(t => t.text), ["$ 30", "$ 30", "$ 30.0"]);
        }

        function test_pictures_data() {
            return [
                { tag: "Ready to serve, phone", title: "Ready to serve", round: true, desktop: false },
                { tag: "Ready to serve, desktop", title: "Ready to serve", round: true, desktop: true },
                { tag: "Hair Specialist, phone", title: "Hair Specialist", round: false, desktop: false, width: 120 },
                { tag: "Makeup, desktop", title: "Makeup", round: false, desktop: true, width: 150 },
            ];
        }

        function test_pictures(data) {
            useDesktop(data.desktop);
            const list = openList(data.title, data.desktop ? 1300 : 450).page;
            const round = visibleNamed(list, "roundPortrait");
            const square = visibleNamed(list, "squarePicture");
            compare(round.length, data.round ? 3 : 0);
            compare(square.length, data.round ? 0 : 3);
            if (data.round) {
                compare(round[0].width, 140);
                compare(round[0].radius, 70);
            } else {
                compare(findChild(square[0], "framedPicture").width, data.width);
                compare(findChild(square[0], "framedPicture").height, 120);
                compare(square[0].radius, 12);
            }
        }

        // Any row opens the same details page.
        function test_rowOpensDetails() {
            const opened = openList("Makeup");
            const rows = visibleNamed(opened.page, "specialistRow");
            mouseClick(rows[2]);
            const details = pageNamed(opened.harness, "SpecialistDetailsScreen");
            compare(findChild(details, "appBarTitle").text, "Nils Varrow");
        }

        function test_detailsTexts() {
            const details = open(detailsPage, {}, "SpecialistDetailsScreen").page;
            const texts = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i];
                    if (c.visible && c.text !== undefined && typeof c.text === "string" && c.text.length > 0
                            && c.textFormat !== Text.RichText)
                        texts.push(c.text);
                    walk(c);
                }
            };
            walk(findChild(details, "detailsPage"));
            compare(texts.slice(0, 14), ["Total Completed Services", "50 ", "Specialist", "• Hair Color",
                                         "• Hair Color", "• Hair Color", "• Hair Color", "• Hair Color", "Price",
                                         "$ 50", "Reviews", "View All", "Tobin Asker", "Oriando, London"]);
            compare(visibleNamed(details, "skill").length, 5);
            compare(visibleNamed(details, "reviewEntry").length, 3);
            compare(findChild(details, "bookAppointment").text, "Book Appointment");
            compare(findChild(details, "detailsPicture").height, 0.28 * 900);
        }

        function test_detailsPictureOnDesktop() {
            useDesktop(true);
            const details = open(detailsPage, {}, "SpecialistDetailsScreen", 1300).page;
            compare(findChild(details, "detailsPicture").height, 0.4 * 900);
            compare(findChild(details, "detailsPicture").width, 1300);
        }

        // At a phone width the review texts need more than two lines: they are cut there.
        function test_reviewsCutToTwoLines() {
            const details = open(detailsPage, {}, "SpecialistDetailsScreen").page;
            const reviews = visibleNamed(details, "reviewText");
            compare(reviews.length, 3);
            for (const r of reviews) {
                verify(r.trimmed);
                compare(renderedLines(r), 2);
                verify(r.shownText.endsWith(" Read More"));
            }
        }

        function test_viewAllOpensReviews() {
            const opened = open(detailsPage, {}, "SpecialistDetailsScreen");
            const page = findChild(opened.page, "detailsPage");
            page.contentY = page.contentHeight - page.height;
            waitForRendering(opened.page);
            mouseClick(findChild(findChild(opened.page, "reviewsHeader"), "viewAll"));
            const reviews = pageNamed(opened.harness, "ReviewListScreen");
            compare(findChild(reviews, "appBarTitle").text, "Reviews");
        }

        // The booking form is not part of the app yet: the button changes nothing.
        function test_bookAppointmentOpensTheBookingForm() {
            const opened = open(detailsPage, {}, "SpecialistDetailsScreen");
            const page = findChild(opened.page, "detailsPage");
            page.contentY = page.contentHeight - page.height;
            waitForRendering(opened.page);
            const depth = opened.harness.navigator.depth;
            mouseClick(findChild(opened.page, "bookAppointment"));
            tryCompare(opened.harness.navigator, "depth", depth + 1);
            verify(pageNamed(opened.harness, "BookAppointmentScreen"));
        }

        function test_backPops() {
            const opened = openList("Hair Specialist");
            mouseClick(visibleNamed(opened.page, "specialistRow")[0]);
            const details = pageNamed(opened.harness, "SpecialistDetailsScreen");
            tryCompare(opened.harness.navigator, "depth", 2);
            tryVerify(() => opened.harness.navigator.phaseOf(details.routeId) === Navigator.Active);
            mouseClick(findChild(details, "appBarBack"));
            tryCompare(opened.harness.navigator, "depth", 1);
            tryCompare(opened.harness.navigator, "count", 1);
        }
    }
}
