import QtQuick
import QtTest
import Orvane

// An app root with one page below the page under test, so that back has somewhere to go.
TestCase {
    id: testCase

    property AppRoot root
    readonly property Navigator nav: testCase.root ? testCase.root.navigator : null

    when: windowShown
    width: 450
    height: 900

    Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
    Component { id: belowComponent; AppPage { objectName: "below" } }

    // Pushes the named screen above a plain page and waits until it has settled.
    function open(screen: string, kind: int): Item {
        testCase.root = testCase.createTemporaryObject(rootComponent, testCase.parent);
        testCase.nav.push(belowComponent, {}, RouteKind.FadeThrough);
        testCase.nav.push(testCase.nav.componentFor(screen), {}, kind);
        testCase.settle();
        return testCase.topPage();
    }

    // The named screen as the only page.
    function openAlone(screen: string): Item {
        testCase.root = testCase.createTemporaryObject(rootComponent, testCase.parent);
        testCase.nav.push(testCase.nav.componentFor(screen), {}, RouteKind.FadeThrough);
        testCase.settle();
        return testCase.topPage();
    }

    function settle() {
        testCase.tryVerify(() => testCase.nav.phaseOf(testCase.nav.topRouteId) === Navigator.Active
                           && testCase.nav.count === testCase.nav.depth, 3000);
    }

    // The page of the top route.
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
}
