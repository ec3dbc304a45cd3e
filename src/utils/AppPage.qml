import QtQuick
import Orvane.Shared

// Base of every page: knows its navigator and its own route, and opens other pages.
// A page clips to its own bounds, so art that overhangs it (the backdrop's pictures) is
// not painted over the page below while it slides.
// Only the current page pushes: a second tap while its first push is under way, or a tap
// on a page that is leaving, opens nothing.
Item {
    id: root

    property Navigator navigator: null
    property int routeId: 0
    // What a screen reader says of the page when it takes the keyboard (on arrival, when it
    // has no control to give it to): its title.
    property string pageTitle

    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: root.pageTitle

    // The page has come on top: it arrived, or the page above it has gone.
    signal shown

    // The page's snack bar, made with its first message. Its type loads only then, so that
    // it stays off the start-up path: every page, the splash included, is an AppPage.
    property var snackBar: null
    // How much of the page's bottom a snack message covers now: scrolling pages leave that
    // much room after their end, so their last control can be scrolled clear of it.
    readonly property real coveredBottom: root.snackBar && root.snackBar.showing ? root.snackBar.height : 0

    // Queues a snack message at the bottom of this page; messages show one after another,
    // and one already showing or waiting is not queued again.
    function showSnack(message: string) {
        root.snackQueue().enqueue(message);
    }

    // The queue of the page's snack bar, which is made on the first call.
    function snackQueue(): SnackQueue {
        if (!root.snackBar) {
            const component = Qt.createComponent(Qt.resolvedUrl("../widgets/SnackBar.qml"));
            root.snackBar = component.createObject(root, { objectName: "snackBar" });
        }
        return root.snackBar.queue;
    }

    // Pops this page, and only this one.
    function close() {
        if (root.navigator)
            root.navigator.popRoute(root.routeId);
    }

    // Each push takes the screen's type name ("LoginScreen") and returns the new route's
    // id, or 0 when nothing was pushed.
    function pushPage(screen: string, properties: var, kind: RouteKind.Kind): int {
        return root.place(Navigator.OnTop, screen, properties, kind);
    }

    // In place of this page, which goes once the new one has arrived.
    function pushPageReplacement(screen: string, properties: var, kind: RouteKind.Kind): int {
        return root.place(Navigator.InPlace, screen, properties, kind);
    }

    // The new page becomes the only one on the stack.
    function pushPageAndRemoveAll(screen: string, properties: var, kind: RouteKind.Kind): int {
        return root.place(Navigator.AloneOnStack, screen, properties, kind);
    }

    // A modal bottom sheet above this page.
    function pushSheet(screen: string, properties: var): int {
        return root.place(Navigator.AsSheet, screen, properties, RouteKind.Sheet);
    }

    function place(placement: Navigator.Placement, screen: string, properties: var, kind: RouteKind.Kind): int {
        if (!root.navigator)
            return 0;
        const component = root.navigator.componentFor(screen);
        return component ? root.navigator.pushFrom(root.routeId, placement, component, properties || {}, kind) : 0;
    }
}
