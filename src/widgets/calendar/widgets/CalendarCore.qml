pragma ComponentBehavior: Bound
import QtQuick
import Orvane

// The week pager: one page per week, built on demand, paged by swipes and by its controller.
ListView {
    id: root

    required property CalendarCoreController core
    required property Component weekdayBuilder
    required property Component dayBuilder
    readonly property CalendarPageController controller: root.core.controller

    objectName: "calendarPager"
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    interactive: root.core.swipeEnabled
    clip: true
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    model: root.core.pageCount

    delegate: CalendarPage {
        required property int index

        width: root.width
        height: root.height
        core: root.core
        pageIndex: index
        weekdayBuilder: root.weekdayBuilder
        dayBuilder: root.dayBuilder
    }

    onContentXChanged: root.controller.setViewOffset(root.contentX - root.originX)
    onWidthChanged: root.controller.setViewportWidth(root.width)
    // A finger on the pager wins over a page animation in progress.
    onMovementStarted: pageAnimation.stop()
    Component.onCompleted: root.controller.attachView(root.width)

    NumberAnimation {
        id: pageAnimation

        target: root
        property: "contentX"
        easing.type: Easing.Bezier
        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }

    Connections {
        target: root.controller

        function onJumpRequested(page: int) {
            pageAnimation.stop();
            root.positionViewAtIndex(page, ListView.Beginning);
        }

        function onAnimateRequested(page: int, durationMs: int) {
            pageAnimation.stop();
            pageAnimation.duration = durationMs;
            pageAnimation.to = root.originX + root.controller.offsetForPage(page);
            pageAnimation.start();
        }
    }
}
