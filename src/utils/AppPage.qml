import QtQuick
import Orvane

// Base of every page: knows its navigator and its own route.
Item {
    id: root

    property Navigator navigator: null
    property int routeId: 0

    // Pops this page, and only this one.
    function close() {
        if (root.navigator)
            root.navigator.popRoute(root.routeId);
    }

    // Pushes a screen given by its type name ("LoginScreen") or by a Component.
    function pushPage(screen: var, properties: var, kind: int): int {
        if (!root.navigator)
            return 0;
        const component = typeof screen === "string" ? root.navigator.componentFor(screen) : screen;
        return component ? root.navigator.push(component, properties || {}, kind) : 0;
    }
}
