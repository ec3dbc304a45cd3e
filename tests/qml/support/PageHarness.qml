import QtQuick
import QtTest
import Orvane

// The one page harness of the QML tests. A test case built on it opens screens either on a
// bare navigation stack (`Stack`, with the app's back key, which it counts instead of leaving)
// or in the real app root, and finds what they show.
TestCase {
    id: testCase

    // A navigation stack with the app's back shortcut: Escape pops, whatever has focus, and
    // is counted in `backs`.
    component Stack: Item {
        id: stack

        readonly property Navigator navigator: nav
        property int backs: 0

        width: 450
        height: 900

        Shortcut {
            sequences: ["Esc"]
            context: Qt.WindowShortcut
            onActivated: {
                stack.backs += 1;
                nav.backKey(Qt.Key_Escape);
            }
        }

        Navigator {
            id: nav
            screenModule: "Orvane"
        }

        NavigatorView {
            anchors.fill: parent
            navigator: nav
        }
    }

    property Component harnessComponent: Component { Stack {} }
    property Item window: parent

    // The app root of openAbove() and openAlone(), and its navigator.
    property AppRoot root
    readonly property Navigator nav: testCase.root ? testCase.root.navigator : null

    when: windowShown
    width: 450
    height: 900

    Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
    Component { id: belowComponent; AppPage { objectName: "below" } }

    function fixture(name) {
        return Qt.resolvedUrl("fixtures/" + name + ".json").toString();
    }

    // Pushes a page on a fresh stack of the given width and returns { harness, page }.
    function open(component, properties, objectName, width) {
        const harness = createTemporaryObject(testCase.harnessComponent, testCase.window, { width: width || 450 });
        harness.navigator.push(component, properties || {}, RouteKind.FadeThrough);
        const page = pageNamed(harness, objectName);
        waitForRendering(page);
        tryVerify(() => deferredDone(page), 10000, "the page's deferred content is built");
        return { harness: harness, page: page };
    }

    function pageNamed(harness, objectName) {
        let page = null;
        tryVerify(() => (page = findChild(harness, objectName)) !== null, 10000, objectName);
        return page;
    }

    // In the app root: pushes the named screen above a plain page, so that back has somewhere
    // to go, and waits until it has settled.
    function openAbove(screen: string, kind: int): Item {
        testCase.root = testCase.createTemporaryObject(rootComponent, testCase.parent);
        testCase.nav.push(belowComponent, {}, RouteKind.FadeThrough);
        testCase.nav.push(testCase.nav.componentFor(screen), {}, kind);
        testCase.settle();
        return testCase.topPage();
    }

    // In the app root: the named screen as the only page.
    function openAlone(screen: string): Item {
        testCase.root = testCase.createTemporaryObject(rootComponent, testCase.parent);
        testCase.nav.push(testCase.nav.componentFor(screen), {}, RouteKind.FadeThrough);
        testCase.settle();
        return testCase.topPage();
    }

    function settle() {
        testCase.tryVerify(() => testCase.nav.phaseOf(testCase.nav.topRouteId) === Navigator.Active
                           && testCase.nav.count === testCase.nav.depth
                           && testCase.deferredDone(testCase.topPage()), 10000);
    }

    // Whether every part of item built after the first frame is there.
    function deferredDone(item: Item): bool {
        if (!item)
            return true;
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === "deferredContent" && !child.item)
                return false;
            if (!testCase.deferredDone(child))
                return false;
        }
        return true;
    }

    // The page of the app root's top route.
    function topPage(): Item {
        const hosts = testCase.findAllRouteHosts();
        return hosts.length > 0 ? hosts[hosts.length - 1].page : null;
    }

    function findAllRouteHosts(): list<Item> {
        const found = [];
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.pageComponent !== undefined && child.routeId !== undefined)
                    found.push(child);
                else
                    walk(child);
            }
        };
        walk(testCase.root);
        found.sort((a, b) => a.index - b.index);
        return found;
    }

    // The route kind the top page arrived with.
    function topKind(): int {
        const hosts = testCase.findAllRouteHosts();
        return hosts[hosts.length - 1].kind;
    }

    // Walks Tab through the names given, in order, then one Shift+Tab.
    function checkTabOrder(page: Item, order: list<string>) {
        testCase.findChild(page, order[0]).forceActiveFocus(Qt.TabFocusReason);
        testCase.compare(page.Window.activeFocusItem.objectName, order[0]);
        for (let i = 1; i < order.length; ++i) {
            testCase.keyClick(Qt.Key_Tab);
            testCase.compare(page.Window.activeFocusItem.objectName, order[i]);
        }
        testCase.keyClick(Qt.Key_Backtab);
        testCase.compare(page.Window.activeFocusItem.objectName, order[order.length - 2]);
    }

    // Visible items of a name under a parent, in tree order.
    function visibleNamed(parent, objectName) {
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

    // A point of a Text on which its link lies, or null.
    function linkPoint(text) {
        for (let y = text.height - 4; y > 0; y -= 6) {
            for (let x = text.width - 1; x >= 0; x -= 2) {
                if (text.linkAt(x, y).length > 0)
                    return Qt.point(x, y);
            }
        }
        return null;
    }

    // Lines a rich text shows (Text.lineCount does not count rich text): its height over
    // the height of one line in the same font.
    function renderedLines(text) {
        const one = createTemporaryQmlObject("import QtQuick; Text { textFormat: Text.RichText; text: 'x' }", text);
        one.font = text.font;
        return Math.round(text.contentHeight / one.contentHeight);
    }

    function useDesktop(desktop, width) {
        Platform.overrideForTesting(desktop ? 1 : -1);
        ContextX.setSize(width || (desktop ? 1300 : 450), 900);
    }

    function cleanupTestCase() {
        useDesktop(false);
    }
}
