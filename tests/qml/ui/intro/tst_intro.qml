import QtQuick
import QtTest
import Orvane

Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "Intro"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
        Component { id: introComponent; IntroScreen {} }

        property AppRoot root
        property IntroScreen intro

        function init() {
            root = createTemporaryObject(rootComponent, stage);
            root.navigator.push(introComponent, {}, RouteKind.FadeThrough);
            intro = findChild(root, "IntroScreen");
            verify(intro);
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
        }

        function control(name) { return findChild(intro, name); }

        function test_pageTexts() {
            compare(findChild(intro, "introTitle0").text, "Multiple types of services  ");
            compare(findChild(intro, "introTitle1").text, "Easy online payment");
            compare(findChild(intro, "introTitle2").text, "Book your appointment online");
            compare(findChild(intro, "introTitle0").font.pixelSize, 24);
            compare(findChild(intro, "introImage0").width, 350);
        }

        function test_skipGoesStraightToLastPageHidingItself() {
            compare(intro.intro.currentPage, 0);
            mouseClick(control("introSkip"));
            // Hidden while the skip runs: invisible and inert, keeping its place.
            compare(control("introSkip").opacity, 0);
            verify(!control("introSkip").enabled);
            tryCompare(intro.intro, "currentPage", 2, 10000);
            tryVerify(() => !intro.intro.controlMoving, 10000);
            verify(control("introDone").visible);
            verify(!control("introNext").visible);
            compare(control("introSkip").opacity, 0);
        }

        function test_nextMovesOnePageAndIsInertWhileMoving() {
            mouseClick(control("introNext"));
            mouseClick(control("introNext")); // ignored: the first change still runs
            tryVerify(() => !intro.intro.controlMoving, 10000);
            compare(intro.intro.currentPage, 1);
            fuzzyCompare(intro.intro.position, 1, 0.001);
        }

        function test_dotsFollowThePage() {
            compare(findChild(intro, "introDot0").width, 22);
            compare(findChild(intro, "introDot1").width, 10);
            mouseClick(control("introNext"));
            tryVerify(() => !intro.intro.controlMoving, 10000);
            compare(findChild(intro, "introDot0").width, 10);
            compare(findChild(intro, "introDot1").width, 22);
        }

        // Skip pressed while Next still moves keeps Skip hidden, and Next and Done inert, until
        // the skip itself has ended.
        function test_skipDuringNextKeepsSkipping() {
            mouseClick(control("introNext"));
            verify(intro.intro.controlMoving);
            mouseClick(control("introSkip"));
            verify(intro.intro.skipping);
            let sawMidway = false;
            while (intro.intro.controlMoving) {
                compare(control("introSkip").opacity, 0);
                verify(!control("introSkip").enabled);
                compare(intro.intro.nextTarget(), -1);
                verify(!intro.intro.doneEnabled());
                if (intro.intro.position > 0.05 && intro.intro.position < 1.95)
                    sawMidway = true;
                wait(5);
            }
            verify(sawMidway);
            compare(intro.intro.currentPage, 2);
            fuzzyCompare(intro.intro.position, 2, 0.001);
            verify(!intro.intro.skipping);
            verify(intro.intro.doneEnabled());
        }

        // A swipe takes over from a page change that a control started.
        function test_swipeDuringControlMove() {
            mouseClick(control("introNext"));
            verify(intro.intro.controlMoving);
            const pager = findChild(intro, "introPager");
            mouseDrag(pager, 100, 300, 300, 0, Qt.LeftButton, Qt.NoModifier, 10);
            tryVerify(() => !intro.intro.controlMoving && !pager.moving, 10000);
            compare(intro.intro.currentPage, 0);
            fuzzyCompare(intro.intro.position, 0, 0.001);
            verify(control("introSkip").enabled);
        }

        function test_swipeBackFromLastPageBringsSkipAndNext() {
            mouseClick(control("introSkip"));
            tryVerify(() => !intro.intro.controlMoving && intro.intro.currentPage === 2, 10000);
            const pager = findChild(intro, "introPager");
            mouseDrag(pager, 100, 300, 300, 0, Qt.LeftButton, Qt.NoModifier, 10);
            tryCompare(intro.intro, "currentPage", 1, 10000);
            verify(control("introNext").visible);
            compare(control("introSkip").opacity, 1);
        }

        function test_doneOpensLoginAboveIntroduction() {
            mouseClick(control("introSkip"));
            tryVerify(() => !intro.intro.controlMoving && intro.intro.currentPage === 2, 10000);
            mouseClick(control("introDone"));
            tryVerify(() => findChild(root, "LoginScreen") !== null);
            compare(root.navigator.depth, 2);
            // Back from the login page returns to the introduction as it was left.
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
            root.navigator.back();
            tryCompare(root.navigator, "count", 1);
            compare(intro.intro.currentPage, 2);
        }
}
}
