pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// An endless picture carousel that snaps to whole slides. The screen gives the number of
// slides and a delegate, which declares `required property int slideIndex`. Rules (wrap,
// snapping, scale, automatic advance) live in CarouselController.
Item {
    id: root

    Accessible.role: Accessible.List
    Accessible.name: root.accessibleName

    enum EnlargeStrategy { Scale, Height }

    property int count: 0
    // What a screen reader calls the carousel; each screen names what it shows.
    property string accessibleName: qsTr("Pictures")
    property Component delegate
    property alias viewportFraction: controller.viewportFraction
    property alias enlargeCenter: controller.enlargeCenter
    property int enlargeStrategy: Carousel.EnlargeStrategy.Scale
    property alias initialPage: controller.initialPage
    property alias autoPlay: controller.autoPlay
    property alias autoPlayInterval: controller.autoPlayInterval
    property alias autoPlayAnimationDuration: controller.autoPlayAnimationDuration
    property alias pauseOnTouch: controller.pauseOnTouch
    property alias pauseOnManualNavigate: controller.pauseOnManualNavigate
    readonly property alias currentIndex: controller.currentIndex
    readonly property CarouselController controller: controller

    // A tap on a slide (not a drag), with that slide's index.
    signal slideTapped(int index)

    function animateToPage(index: int, duration: int) {
        controller.animateToPage(index, duration);
    }

    clip: true

    // Tab reaches the carousel; Left and Right turn it, Space and Return open the slide shown.
    activeFocusOnTab: root.count > 0
    Keys.onLeftPressed: controller.previousPage()
    Keys.onRightPressed: controller.nextPage()
    Keys.onSpacePressed: root.slideTapped(controller.currentIndex)
    Keys.onReturnPressed: root.slideTapped(controller.currentIndex)
    Keys.onEnterPressed: root.slideTapped(controller.currentIndex)

    Rectangle {
        objectName: "carouselFocusRing"
        anchors.fill: parent
        z: 10
        visible: root.activeFocus
        color: "transparent"
        border.width: Style.focusRingWidth
        border.color: Style.focusRingColor
    }

    CarouselController {
        id: controller
        count: root.count
        viewWidth: root.width
    }

    // Frames are placed and scaled by the controller; each holds one slide built from the
    // screen's delegate (a second view of the same slots, so that the delegate is made in
    // the screen's own context).
    Repeater {
        id: frames
        model: controller.slideSlots
        onItemAdded: index => root.attach(index)

        delegate: Item {
            id: frame

            required property real slideX
            required property real slideScale

            x: frame.slideX
            width: controller.slideWidth
            height: root.enlargeStrategy === Carousel.EnlargeStrategy.Height ? root.height * frame.slideScale
                                                                               : root.height
            y: (root.height - frame.height) / 2
            scale: root.enlargeStrategy === Carousel.EnlargeStrategy.Scale ? frame.slideScale : 1
            visible: frame.x < root.width && frame.x + frame.width > 0
        }
    }

    Repeater {
        id: slides
        model: controller.slideSlots
        delegate: root.delegate
        onItemAdded: index => root.attach(index)
    }

    // Moves the slides into their frames once every one exists: built over several frames
    // (under a DeferredContent), a slide may arrive before its neighbours, and the Repeater
    // orders its items among their siblings as they arrive.
    function attach(index: int) {
        for (let i = 0; i < slides.count; ++i) {
            if (!frames.itemAt(i) || !slides.itemAt(i))
                return;
        }
        for (let i = 0; i < slides.count; ++i) {
            const slide = slides.itemAt(i);
            slide.parent = frames.itemAt(i);
            slide.anchors.fill = slide.parent;
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        preventStealing: controller.dragging
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => controller.press(mouse.x)
        onPositionChanged: mouse => controller.move(mouse.x)
        onReleased: mouse => {
            if (controller.release(mouse.x) && !guard.strayed)
                root.slideTapped(controller.slideIndexAt(mouse.x));
        }
        onCanceled: controller.cancel()

        // A press that strayed past the drag distance any way (down the page too) is not a
        // tap; the carousel's own drags keep their release.
        TapGuard {
            id: guard
            target: touch
            cancels: false
        }
    }
}
