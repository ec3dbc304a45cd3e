import QtQuick
import Orvane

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
    readonly property int count: root.core.pageCount
    property int dragStartPage: 0

    // The built page of an index, or null when it is not near the one shown.
    function itemAtIndex(index: int): Item {
        const page = pages.itemAt(index) as CalendarPage;
        return page && page.built ? page : null;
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
            // The half-hidden neighbours take no input: Tab walks only the week shown.
            enabled: Math.round(root.controller.page) === page.index
        }
    }

    onContentXChanged: root.controller.setViewOffset(root.contentX)
    onWidthChanged: root.controller.setViewportWidth(root.width)
    // A finger on the pager wins over a page animation in progress.
    onMovementStarted: {
        pageAnimation.stop();
        root.dragStartPage = Math.round(root.controller.page);
    }
    // Released: settle on a page, one at most from where the drag began.
    onDraggingChanged: {
        if (root.dragging)
            return;
        const target = root.controller.snapTarget(root.dragStartPage, root.horizontalVelocity);
        root.cancelFlick();
        pageAnimation.stop();
        pageAnimation.duration = 250;
        pageAnimation.to = root.controller.offsetForPage(target);
        pageAnimation.start();
    }
    Component.onCompleted: root.controller.attachView(root.width)

    NumberAnimation {
        id: pageAnimation

        target: root
        property: "contentX"
        easing.type: Easing.Bezier
        easing.bezierCurve: Curves.easeOutBezier
    }

    Connections {
        target: root.controller

        function onJumpRequested(page: int) {
            pageAnimation.stop();
            root.cancelFlick();
            root.contentX = root.controller.offsetForPage(page);
        }

        function onAnimateRequested(page: int, durationMs: int) {
            pageAnimation.stop();
            pageAnimation.duration = durationMs;
            pageAnimation.to = root.controller.offsetForPage(page);
            pageAnimation.start();
        }
    }
}
