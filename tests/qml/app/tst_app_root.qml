import QtQuick
import QtTest
import Orvane

// The root: responsive wrapper and named route generation.
Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "AppRoot"
        when: windowShown
        width: 450
        height: 900

        Component {
            id: rootComponent
            AppRoot {}
        }

        // A page with two text entries, reachable with Tab.
        Component {
            id: entryPage
            AppPage {
                objectName: "entryPage"
                Column {
                    TextInput { objectName: "firstEntry"; width: 200; height: 40; activeFocusOnTab: true }
                    TextInput { objectName: "secondEntry"; width: 200; height: 40; activeFocusOnTab: true }
                }
            }
        }

        function makeRoot(w, h, pushInitial) {
            return createTemporaryObject(rootComponent, stage, { width: w, height: h, pushInitialRoute: pushInitial });
        }

        function test_responsiveContent_data() {
            return [
                { tag: "400 scales 450 down", w: 400, layout: 450, scale: 400 / 450, x: 0 },
                { tag: "600 reflows", w: 600, layout: 600, scale: 1, x: 0 },
                { tag: "900 scales 800 up", w: 900, layout: 800, scale: 900 / 800, x: 0 },
                { tag: "1500 centred", w: 1500, layout: 1200, scale: 1, x: 150 }
            ];
        }

        function test_responsiveContent(data) {
            const root = makeRoot(data.w, 800, false);
            const content = findChild(root, "appContent");
            compare(content.width, data.layout);
            fuzzyCompare(content.scale, data.scale, 1e-9);
            compare(content.x, data.x);
            fuzzyCompare(content.height * content.scale, 800, 1e-6);
            fuzzyCompare(ContextX.width, data.layout, 1e-9);
        }

        function test_zeroWidthShowsBackgroundOnly() {
            const root = makeRoot(0, 800, true);
            verify(!findChild(root, "appContent").visible);
        }

        function test_firstPageIsSplashWithoutTransition() {
            const root = makeRoot(450, 900, true);
            const splash = findChild(root, "SplashScreen");
            verify(splash !== null);
            // Already in place: no slide offset at all.
            compare(splash.parent.x, 0);
            compare(splash.parent.y, 0);
            compare(root.navigator.count, 1);
        }

        function settle(root) {
            tryVerify(() => root.navigator.phaseOf(root.navigator.topRouteId) === Navigator.Active);
        }

        function entryOnTop(root, name) {
            const pages = root.navigator.count;
            let found = null;
            tryVerify(() => {
                const all = [];
                const walk = item => {
                    for (let i = 0; i < item.children.length; ++i) {
                        if (item.children[i].objectName === name)
                            all.push(item.children[i]);
                        walk(item.children[i]);
                    }
                };
                walk(root);
                found = all.length === pages ? all[pages - 1] : null;
                return found !== null;
            });
            return found;
        }

        // System back pops whatever had focus: an entry on the page itself, or an entry on a
        // page that has gone since. Tab still moves through the entries afterwards.
        function test_backWhateverHadFocus_data() {
            return [{ tag: "Escape", key: Qt.Key_Escape }, { tag: "Back", key: Qt.Key_Back }];
        }

        function test_backWhateverHadFocus(data) {
            const root = makeRoot(450, 900, false);
            for (let i = 0; i < 4; ++i) {
                root.navigator.push(entryPage, {}, RouteKind.FadeThrough);
                settle(root);
            }

            // An entry of the top page has focus: back pops that page.
            mouseClick(entryOnTop(root, "firstEntry"));
            verify(entryOnTop(root, "firstEntry").activeFocus);
            keyClick(data.key);
            tryCompare(root.navigator, "count", 3);
            settle(root);

            // An entry had focus on a page that has gone since: back still pops.
            mouseClick(entryOnTop(root, "secondEntry"));
            verify(entryOnTop(root, "secondEntry").activeFocus);
            root.navigator.pop();
            tryCompare(root.navigator, "count", 2);
            keyClick(data.key);
            tryCompare(root.navigator, "count", 1);

            // Tab walks the remaining page's entries.
            keyClick(Qt.Key_Tab);
            tryVerify(() => entryOnTop(root, "firstEntry").activeFocus);
            keyClick(Qt.Key_Tab);
            tryVerify(() => entryOnTop(root, "secondEntry").activeFocus);
        }

        function test_unknownNamesYieldEmptyPage_data() {
            return [{ tag: "deep link", name: "/services" }, { tag: "case differs", name: "/Splash" }, { tag: "empty", name: "" }];
        }

        function test_unknownNamesYieldEmptyPage(data) {
            const root = makeRoot(450, 900, false);
            root.generateRoute(data.name);
            compare(root.navigator.count, 1);
            compare(findChild(root, "SplashScreen"), null);
        }
}
}
