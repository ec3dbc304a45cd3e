pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Lays out the navigator's pages bottom to top; pages under a sheet stay visible. Each route's
// host is written out here rather than in a file of its own: one file less for the splash to
// load.
Item {
    id: view

    required property Navigator navigator

    // The host of the top route (null while the stack is empty).
    function topHost(): Item {
        for (let i = hosts.count - 1; i >= 0; --i) {
            const h = hosts.itemAt(i) as Item;
            if (h && h.routeId === view.navigator.topRouteId)
                return h;
        }
        return null;
    }

    Repeater {
        id: hosts
        model: view.navigator
        // One route of the navigator: hosts its page and runs the route's transition.
        delegate: Item {
            id: host

            width: view.width
            height: view.height

            required property int index
            required property int routeId
            required property int kind
            required property bool opaque
            required property int phase
            required property bool covered
            required property Component pageComponent
            required property var pageProperties
            required property color barrierColor
            required property bool barrierDismissible

            property real progress: 0
            property Item page: null
            // The control that had focus when this route was pushed: it takes focus again
            // when this route leaves.
            property Item opener: null
            property bool openerVisual: false
            readonly property bool isTop: host.routeId === view.navigator.topRouteId
            readonly property point offset: SlideRoute.offsetAt(host.kind, host.progress)

            visible: !host.covered
            z: host.index

            Rectangle {
                id: barrier
                anchors.fill: parent
                visible: !host.opaque
                color: host.barrierColor
                opacity: host.progress
                // Takes every press and wheel turn: nothing under a sheet reacts.
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (host.barrierDismissible && host.phase === Navigator.Active)
                            view.navigator.popRoute(host.routeId);
                    }
                    onWheel: wheel => wheel.accepted = true
                }
            }

            Item {
                id: slot
                objectName: "routeSlot"
                width: host.width
                height: host.height
                x: host.offset.x * host.width
                y: host.offset.y * host.height
                // Input reaches only pages that have settled.
                enabled: host.phase === Navigator.Active
            }

            NumberAnimation {
                id: enter
                target: host
                property: "progress"
                to: 1
                duration: SlideRoute.forwardDuration(host.kind)
                onFinished: view.navigator.arrived(host.routeId)
            }

            NumberAnimation {
                id: leave
                target: host
                property: "progress"
                to: 0
                duration: SlideRoute.reverseDuration(host.kind)
                onFinished: {
                    // The page below hears first: departed() releases this host, so nothing
                    // of it may run after that.
                    const top = view.navigator.isCurrent(host.routeId) ? null : view.topHost();
                    if (top)
                        top.show(host.opener, host.openerVisual);
                    view.navigator.departed(host.routeId);
                }
            }

            // This route's page is on top: it hears so, and takes the keyboard (a sheet on
            // its first control), or gives it back to `focusOwner` when that is on it.
            function show(focusOwner: Item, visual: bool) {
                if (!host.page)
                    return;
                KeyboardFocus.pageShown(host.page, focusOwner, visual, !host.opaque);
                if (host.page instanceof AppPage)
                    (host.page as AppPage).shown();
            }

            onIsTopChanged: if (host.isTop && host.page) KeyboardFocus.setPage(host.page)

            onPhaseChanged: {
                if (host.phase === Navigator.Exiting) {
                    enter.stop();
                    leave.start();
                } else if (host.phase === Navigator.Active && host.isTop) {
                    host.show(null, host.openerVisual);
                }
            }

            Component.onCompleted: {
                const window = view.Window.window;
                host.opener = window ? window.activeFocusItem : null;
                host.openerVisual = KeyboardFocus.hasVisualFocus(host.opener);
                if (host.pageComponent) {
                    const props = Object.assign({}, host.pageProperties);
                    props.navigator = view.navigator;
                    props.routeId = host.routeId;
                    props.width = Qt.binding(() => slot.width);
                    // A sheet keeps its own height and sits at the bottom; pages fill the area.
                    if (host.opaque)
                        props.height = Qt.binding(() => slot.height);
                    host.page = host.pageComponent.createObject(slot, props);
                    if (host.page && !host.opaque)
                        host.page.y = Qt.binding(() => slot.height - host.page.height);
                    if (!host.page)
                        console.warn("page failed to build:", host.pageComponent.errorString());
                    else if (host.isTop)
                        KeyboardFocus.setPage(host.page);
                }
                if (SlideRoute.forwardDuration(host.kind) === 0) {
                    host.progress = 1;
                    Qt.callLater(() => view.navigator.arrived(host.routeId));
                } else {
                    enter.start();
                }
            }
        }
    }
}
