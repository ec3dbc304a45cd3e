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

    function pushPage(component: Component, properties: var, kind: int): int {
        return root.navigator ? root.navigator.push(component, properties || {}, kind) : 0;
    }
}
