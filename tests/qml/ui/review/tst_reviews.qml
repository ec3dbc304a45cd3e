import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 1300
    height: 900

    Component { id: reviewPage; ReviewListScreen {} }
    Component { id: otherPage; AppPage { objectName: "OpenerScreen" } }

    PageHarness {
        name: "Reviews"
        when: windowShown

        function init() {
            useDesktop(false);
        }

        function test_tenEntries() {
            const page = open(reviewPage, {}, "ReviewListScreen").page;
            compare(findChild(page, "appBarTitle").text, "Reviews");
            const list = findChild(page, "reviewList");
            compare(list.count, 10);
            compare(list.spacing, 16);
            // Nine gaps of 16 between the ten entries, none before the first.
            list.positionViewAtBeginning();
            // Entries settle their heights after they are created: wait for the list to
            // lay them out again, not for a frame, which a loaded machine may draw first.
            const sorted = () => visibleNamed(list, "reviewEntry").sort((a, b) => a.y - b.y);
            const gap = () => {
                list.forceLayout();
                const e = sorted();
                return e.length < 2 ? -1 : e[1].y - e[0].y - e[0].height;
            };
            tryVerify(() => gap() === 16, 10000, "the first two entries 16 apart");
            const entries = sorted();
            compare(entries[0].y, 0);
            compare(entries[1].y - entries[0].y - entries[0].height, 16);
            const review = findChild(entries[0], "reviewText");
            compare(review.content,
                    "The Exclusive Unisex Salon in your town acquainted with world-class tools and professionals for stunning looks and absolute luxury.");
            compare(findChild(entries[0], "reviewRating").rating, 4.0);
            compare(findChild(entries[0], "reviewRating").starSize, 20);
            compare(findChild(entries[0], "reviewerName").text, "Tobin Asker");
            compare(findChild(entries[0], "reviewerPlace").text, "Oriando, London");
            compare(list.x, 16);
            compare(list.width, 450 - 32);
        }

        // Expanding one entry leaves the others collapsed; a tap beside the link changes nothing.
        function test_expandOne() {
            const page = open(reviewPage, {}, "ReviewListScreen").page;
            const list = findChild(page, "reviewList");
            const texts = visibleNamed(list, "reviewText");
            verify(texts.length >= 3);
            const target = texts[1];
            verify(target.trimmed);
            compare(renderedLines(target), 2);
            mouseClick(target, 10, 10);
            verify(target.collapsed);
            mouseClick(visibleNamed(list, "reviewerName")[1]);
            verify(target.collapsed);
            const p = linkPoint(target);
            verify(p !== null);
            mouseClick(target, p.x, p.y);
            tryVerify(() => !target.collapsed);
            verify(target.shownText.endsWith("absolute luxury. Read Less"));
            verify(renderedLines(target) > 2);
            for (let i = 0; i < texts.length; ++i) {
                if (texts[i] !== target)
                    verify(texts[i].collapsed);
            }
            const q = linkPoint(target);
            mouseClick(target, q.x, q.y);
            tryVerify(() => target.collapsed);
            compare(renderedLines(target), 2);
        }

        // Wide enough for two lines: no link.
        function test_wideScreenShowsWholeText() {
            useDesktop(true);
            const page = open(reviewPage, {}, "ReviewListScreen", 1300).page;
            const text = visibleNamed(findChild(page, "reviewList"), "reviewText")[0];
            verify(!text.trimmed);
            compare(text.shownText, text.content);
            compare(linkPoint(text), null);
        }

        function test_backReturnsToOpener() {
            const harness = createTemporaryObject(harnessComponent, window);
            harness.navigator.push(otherPage, {}, RouteKind.FadeThrough);
            harness.navigator.push(reviewPage, {}, RouteKind.SlideRight);
            const page = pageNamed(harness, "ReviewListScreen");
            tryVerify(() => harness.navigator.phaseOf(page.routeId) === Navigator.Active);
            mouseClick(findChild(page, "appBarBack"));
            tryCompare(harness.navigator, "count", 1);
            verify(findChild(harness, "OpenerScreen") !== null);
        }
    }
}
