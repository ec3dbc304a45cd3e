import QtQuick
import Orvane

// One route of the navigator: hosts its page and runs the route's transition.
Item {
    id: root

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
    required property Navigator navigator

    property real progress: 0
    property Item page: null
    readonly property point offset: SlideRoute.offsetAt(root.kind, root.progress)

    visible: !root.covered
    z: root.index

    Rectangle {
        id: barrier
        anchors.fill: parent
        visible: !root.opaque
        color: root.barrierColor
        opacity: root.progress
        MouseArea {
            anchors.fill: parent
            enabled: root.barrierDismissible && root.phase === Navigator.Active
            onClicked: root.navigator.popRoute(root.routeId)
        }
    }

    Item {
        id: slot
        width: root.width
        height: root.height
        x: root.offset.x * root.width
        y: root.offset.y * root.height
        // Input reaches only pages that have settled.
        enabled: root.phase === Navigator.Active
    }

    NumberAnimation {
        id: enter
        target: root
        property: "progress"
        to: 1
        duration: SlideRoute.forwardDuration(root.kind)
        onFinished: root.navigator.arrived(root.routeId)
    }

    NumberAnimation {
        id: leave
        target: root
        property: "progress"
        to: 0
        duration: SlideRoute.reverseDuration(root.kind)
        onFinished: root.navigator.departed(root.routeId)
    }

    onPhaseChanged: {
        if (root.phase === Navigator.Exiting) {
            enter.stop();
            leave.start();
        }
    }

    Component.onCompleted: {
        if (root.pageComponent) {
            const props = Object.assign({}, root.pageProperties);
            props.navigator = root.navigator;
            props.routeId = root.routeId;
            props.width = Qt.binding(() => slot.width);
            // A sheet keeps its own height and sits at the bottom; pages fill the area.
            if (root.opaque)
                props.height = Qt.binding(() => slot.height);
            root.page = root.pageComponent.createObject(slot, props);
            if (root.page && !root.opaque)
                root.page.y = Qt.binding(() => slot.height - root.page.height);
            if (!root.page)
                console.warn("page failed to build:", root.pageComponent.errorString());
        }
        if (SlideRoute.forwardDuration(root.kind) === 0) {
            root.progress = 1;
            Qt.callLater(() => root.navigator.arrived(root.routeId));
        } else {
            enter.start();
        }
    }
}
