import QtQuick
import QtTest
import Orvane

// Helpers shared by the catalogue screen tests.
TestCase {
    id: root

    property Component harnessComponent: Component { CatalogueHarness {} }
    property Item window: parent

    function fixture(name) {
        return Qt.resolvedUrl("fixtures/" + name + ".json").toString();
    }

    // Pushes a page on a fresh stack of the given width and returns { harness, page }.
    function open(component, properties, objectName, width) {
        const harness = createTemporaryObject(root.harnessComponent, root.window, { width: width || 450 });
        harness.navigator.push(component, properties || {}, RouteKind.FadeThrough);
        const page = pageNamed(harness, objectName);
        waitForRendering(page);
        return { harness: harness, page: page };
    }

    function pageNamed(harness, objectName) {
        let page = null;
        tryVerify(() => (page = findChild(harness, objectName)) !== null, 3000, objectName);
        return page;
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
