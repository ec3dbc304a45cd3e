pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// Lays out the navigator's pages bottom to top; pages under a sheet stay visible. Each route's
// host is written out here rather than in a file of its own: one file less for the splash to
// load.
Item {
    id: view

    required property Navigator navigator

    Repeater {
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
            readonly property point offset: SlideRoute.offsetAt(host.kind, host.progress)

            visible: !host.covered
            z: host.index

            Rectangle {
                id: barrier
                anchors.fill: parent
                visible: !host.opaque
                color: host.barrierColor
                opacity: host.progress
                MouseArea {
                    anchors.fill: parent
                    enabled: host.barrierDismissible && host.phase === Navigator.Active
                    onClicked: view.navigator.popRoute(host.routeId)
                }
            }

            Item {
                id: slot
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
                onFinished: view.navigator.departed(host.routeId)
            }

            onPhaseChanged: {
                if (host.phase === Navigator.Exiting) {
                    enter.stop();
                    leave.start();
                }
            }

            Component.onCompleted: {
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
