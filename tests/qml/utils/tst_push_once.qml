import QtQuick
import QtTest
import Orvane

// A quick double tap on a button that opens a page opens it once.
Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "PushOnce"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
        Component { id: belowComponent; AppPage { objectName: "below" } }
        Component { id: introComponent; IntroScreen {} }
        Component { id: loginComponent; LoginScreen {} }

        function countOf(item, name) {
            let n = item.objectName === name ? 1 : 0;
            for (let i = 0; i < item.children.length; ++i)
                n += countOf(item.children[i], name);
            return n;
        }

        function test_doubleTap_data() {
            return [
                { tag: "intro Done", page: introComponent, pageName: "IntroScreen", button: "introDone",
                  opened: "LoginScreen", depthAfter: 3 },
                { tag: "login Login", page: loginComponent, pageName: "LoginScreen", button: "loginButton",
                  opened: "HomeScreen", depthAfter: 1 }
            ];
        }

        function test_doubleTap(data) {
            const root = createTemporaryObject(rootComponent, stage);
            root.navigator.push(belowComponent, {}, RouteKind.FadeThrough);
            root.navigator.push(data.page, {}, RouteKind.FadeThrough);
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
            const page = findChild(root, data.pageName);
            if (data.button === "introDone") {
                mouseClick(findChild(page, "introSkip"));
                tryVerify(() => !page.intro.controlMoving && page.intro.currentPage === 2, 10000);
            }
            const button = findChild(page, data.button);
            mouseDoubleClickSequence(button);
            mouseClick(button);
            tryVerify(() => findChild(root, data.opened) !== null);
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
            compare(root.navigator.depth, data.depthAfter);
            compare(countOf(root, data.opened), 1);
        }
    }
}
