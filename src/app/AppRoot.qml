import QtQuick
import Orvane

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type import

// Everything inside the window: the responsive wrapper around the one navigation stack.
Item {
    id: root
    objectName: "appRoot"

    readonly property Navigator navigator: nav
    // The first named route asked for when the app starts.
    property string initialRoute: Routes.initialRoute
    property bool pushInitialRoute: true

    // The route generator: every name becomes a fadeThrough route; only "/" has a page.
    function generateRoute(name: string): int {
        const page = Routes.pageForName(name) === Routes.SplashPage ? splashPage : emptyPage;
        return nav.push(page, {}, Routes.fadeThroughKind());
    }

    focus: true

    // Back (the phone's back key, or Escape), on every page: it closes the top layer (dialog,
    // menu, file dialog) if one is open, else it pops; it never reaches a page under a layer.
    // On the last page only the phone's key leaves the app. Keys no control took scroll the page.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            if (!KeyboardFocus.dismissTopLayer(root.Window.window))
                nav.backKey(event.key);
            event.accepted = true;
        } else if (event.modifiers === Qt.NoModifier) {
            event.accepted = KeyboardFocus.scrollByKey(root.Window.window.activeFocusItem, event.key);
        }
    }

    // When the focused item goes with its page, focus comes back here, so Tab starts again
    // from the pages that are left.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            Qt.callLater(root.reclaimFocus);
        }
    }

    function reclaimFocus() {
        const window = root.Window.window;
        if (window && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
            root.forceActiveFocus();
    }

    // What the renderer keeps for drawing goes back while nothing moves, so that a long session
    // does not grow.
    IdleGraphicsRelease {
        window: root.Window.window
    }

    Navigator {
        screenModule: "Orvane"
        id: nav
        onExitRequested: Qt.quit()
    }

    ResponsiveFrame {
        id: frame
        windowWidth: root.width
        windowHeight: root.height
        onGeometryChanged: ContextX.setSize(frame.layoutWidth, frame.layoutHeight)
        Component.onCompleted: ContextX.setSize(frame.layoutWidth, frame.layoutHeight)
    }

    Rectangle {
        anchors.fill: parent
        color: Style.windowBackground
    }

    Item {
        id: content
        objectName: "appContent"
        x: frame.contentX
        width: frame.layoutWidth
        height: frame.layoutHeight
        scale: frame.scale
        transformOrigin: Item.TopLeft
        visible: frame.layoutWidth > 0
        clip: true

        NavigatorView {
            anchors.fill: parent
            navigator: nav
        }
    }

    Component {
        id: splashPage
        SplashScreen {}
    }

    Component {
        id: emptyPage
        AppPage {
            implicitWidth: 0
            implicitHeight: 0
        }
    }

    Component.onCompleted: {
        if (root.pushInitialRoute)
            root.generateRoute(root.initialRoute);
    }
}
