import QtQuick
import Orvane.Shared

pragma ComponentBehavior: Bound
// The week pager: one page per week, each at its own place (page i at i × width), built only
// near the page shown. The controller's position is the one record of where the pager is: the
// view follows it on every resize, so a width that arrives late still opens on the right week.
Flickable {
    id: root

    required property CalendarCoreController core
    required property Component weekdayBuilder
    required property Component dayBuilder
    readonly property CalendarPageController controller: root.core.controller
    // The page controller learns the count after the page it opens on, so pages are built once.
    readonly property int count: root.controller.pageCount
    property int dragStartPage: 0
    property int animationTarget: -1
    property bool keepGesture: false
    property real laidOutWidth: 0

    // The built page of an index, or null when it is not near the one shown (or its rows are
    // still on their way).
    function itemAtIndex(index: int): Item {
        const page = pages.itemAt(index) as CalendarPage;
        return page && page.built && page.ready ? page : null;
    }

    objectName: "calendarPager"
    contentWidth: root.count * root.width
    contentHeight: root.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: root.core.swipeEnabled && root.width > 0
    clip: true

    Repeater {
        id: pages
        model: root.count

        CalendarPage {
            id: page

            required property int index

            x: page.index * root.width
            width: root.width
            height: root.height
            core: root.core
            pageIndex: page.index
            weekdayBuilder: root.weekdayBuilder
            dayBuilder: root.dayBuilder
            // Only the pages next to the one shown have their rows.
            built: root.width > 0 && Math.abs(page.index - root.controller.page) < 1.5
            deferred: Math.round(root.controller.page) !== page.index
            // The half-hidden neighbours take no input: Tab walks only the week shown. At rest
            // they are not shown at all (the pager's clip hides them), so assistive tools do
            // not read them as on screen; they show while the pager moves.
            enabled: Math.round(root.controller.page) === page.index
            visible: page.enabled || root.moving || pageAnimation.running
        }
    }

    // A resize can move the offset (the content shrank) before the width change is heard: the
    // first of the two to arrive handles the resize.
    onContentXChanged: {
        if (root.width !== root.laidOutWidth)
            root.resized();
        else
            root.controller.setViewOffset(root.contentX, root.width);
    }
    onWidthChanged: if (root.width !== root.laidOutWidth) root.resized()

    // Keeps the week across a resize; a page move under way goes on to its page.
    function resized() {
        root.laidOutWidth = root.width;
        const target = pageAnimation.running ? root.animationTarget : -1;
        root.stopAnimation(false);
        root.controller.setViewportWidth(root.width);
        if (target >= 0 && root.width > 0)
            root.animateTo(target, 250);
    }

    // A finger on the pager wins over a page animation in progress. Released, the pager settles
    // on a page, one at most from where the drag began.
    onDraggingChanged: {
        if (root.dragging) {
            root.stopAnimation(true);
            root.dragStartPage = Math.round(root.controller.page);
            root.controller.beginGesture();
            return;
        }
        const target = root.controller.releaseGesture(root.dragStartPage, root.horizontalVelocity);
        root.cancelFlick();
        root.animateTo(target, 250);
    }
    // A quick release starts a flick after the drag ended: cancelled as it starts, the settling
    // goes on. Only whole pages.
    onFlickStarted: {
        if (!pageAnimation.running)
            return;
        const target = root.animationTarget;
        root.cancelFlick();
        root.animateTo(target, 250);
    }
    Component.onCompleted: {
        root.laidOutWidth = root.width;
        root.controller.attachView(root.width);
    }

    // Stops a page move; ending the gesture it belonged to, or keeping it for a move that
    // goes on (after a resize, or past a flick).
    function stopAnimation(endsGesture: bool) {
        root.keepGesture = !endsGesture;
        pageAnimation.stop();
        root.keepGesture = false;
    }

    function animateTo(page: int, durationMs: int) {
        root.stopAnimation(false);
        root.animationTarget = page;
        pageAnimation.duration = durationMs;
        pageAnimation.to = root.controller.offsetForPage(page);
        pageAnimation.start();
    }

    NumberAnimation {
        id: pageAnimation

        target: root
        property: "contentX"
        easing.type: Easing.Bezier
        easing.bezierCurve: Curves.easeOutBezier
        // The settling after a drag is part of the gesture; it ends here, stopped or done.
        onRunningChanged: if (!running && !root.keepGesture) root.controller.endGesture()
    }

    Connections {
        target: root.controller

        function onJumpRequested(page: int) {
            root.stopAnimation(true);
            root.cancelFlick();
            root.contentX = root.controller.offsetForPage(page);
        }

        function onAnimateRequested(page: int, durationMs: int) {
            root.stopAnimation(true);
            root.animateTo(page, durationMs);
        }
    }
}
