import QtQuick
import QtTest
import Orvane

// Slide routes as the view runs them: linear, 300 ms, the page below never moves.
Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "Transitions"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900; pushInitialRoute: false } }
        Component { id: page; AppPage {} }
        Component { id: sheet; AppPage { height: 300 } }

        function hostOf(root, routeId) {
            const hosts = [];
            function walk(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i];
                    if (c.hasOwnProperty("routeId") && c.hasOwnProperty("progress") && c.routeId === routeId)
                        hosts.push(c);
                    walk(c);
                }
            }
            walk(root);
            return hosts[0];
        }

        function test_slide_data() {
            return [
                { tag: "right", kind: RouteKind.SlideRight, dx: -1, dy: 0 },
                { tag: "left", kind: RouteKind.SlideLeft, dx: 1, dy: 0 },
                { tag: "top", kind: RouteKind.SlideTop, dx: 0, dy: 1 },
                { tag: "bottom", kind: RouteKind.SlideBottom, dx: 0, dy: -1 }
            ];
        }

        function test_slide(data) {
            const root = createTemporaryObject(rootComponent, stage);
            const nav = root.navigator;
            const below = nav.push(page, {}, RouteKind.FadeThrough);
            tryVerify(() => nav.phaseOf(below) === Navigator.Active);
            const started = Date.now();
            const top = nav.push(page, {}, data.kind);
            const host = hostOf(root, top);
            const belowHost = hostOf(root, below);
            const slot = host.page.parent;
            // Mid-way the page is as far in as the animation value says, linearly.
            tryVerify(() => host.progress > 0.05 && host.progress < 0.95, 10000);
            fuzzyCompare(slot.x, data.dx * (1 - host.progress) * 450, 0.5);
            fuzzyCompare(slot.y, data.dy * (1 - host.progress) * 900, 0.5);
            compare(belowHost.page.parent.x, 0);
            compare(belowHost.page.parent.y, 0);
            verify(belowHost.visible);
            tryVerify(() => nav.phaseOf(top) === Navigator.Active, 10000);
            // Measured from before the push, so a busy machine can only make it longer.
            verify(Date.now() - started >= 250);
            compare(slot.x, 0);
            verify(!belowHost.visible); // opaque route arrived: the page below is not painted
            // Popping slides it back out the way it came.
            nav.pop();
            verify(belowHost.visible);
            tryVerify(() => host.progress < 0.5, 10000);
            verify(data.dx === 0 || Math.sign(slot.x) === data.dx);
            verify(data.dy === 0 || Math.sign(slot.y) === data.dy);
            tryCompare(nav, "count", 1);
        }

        function test_replacementGoesOnceNewPageArrived() {
            const root = createTemporaryObject(rootComponent, stage);
            const nav = root.navigator;
            const old = nav.push(page, {}, RouteKind.FadeThrough);
            tryVerify(() => nav.phaseOf(old) === Navigator.Active);
            const fresh = nav.pushReplacement(page, {}, RouteKind.SlideRight);
            verify(nav.contains(old));
            tryVerify(() => !nav.contains(old), 10000);
            compare(nav.routeIds(), [fresh]);
        }

        function test_sheetKeepsPageBelowVisibleAndBarrierDismisses() {
            const root = createTemporaryObject(rootComponent, stage);
            const nav = root.navigator;
            const below = nav.push(page, {}, RouteKind.FadeThrough);
            const top = nav.pushSheet(sheet, {});
            tryVerify(() => nav.phaseOf(top) === Navigator.Active, 10000);
            verify(hostOf(root, below).visible);
            mouseClick(root, 200, 100); // on the barrier
            tryCompare(nav, "count", 1);
        }
}
}
