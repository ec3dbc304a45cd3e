import QtQuick
import QtTest
import Orvane
import "../../support"

Item {
    id: window
    width: 450
    height: 900

    Component {
        id: carouselComponent
        Carousel {
            id: carousel
            width: 450
            height: 200
            viewportFraction: 0.8
            enlargeCenter: true
            delegate: Rectangle {
                required property int slideIndex
                objectName: "slide" + slideIndex
                color: ["red", "green", "blue", "yellow"][slideIndex % 4]
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Six pictures on five reused slots, as the dashboard's banners.
    Component {
        id: pictureCarouselComponent
        Carousel {
            width: 450
            height: 200
            viewportFraction: 0.8
            enlargeCenter: true
            delegate: RoundedImage {
                required property int slideIndex
                objectName: "picture"
                radius: 8
                source: "qrc:/assets/images/banner/banner_" + (slideIndex + 1) + ".jpg"
            }
        }
    }

    Component {
        id: freshPictureComponent
        RoundedImage { radius: 8 }
    }

    PageHarness {
        name: "Carousel"
        when: windowShown

        function make(count) {
            const c = createTemporaryObject(carouselComponent, window, { count: count });
            waitForRendering(c);
            return c;
        }

        function test_empty() {
            const c = make(0);
            compare(c.controller.slideSlots.rowCount(), 0);
            mouseClick(c);
            mouseDrag(c, 300, 100, -200, 0);
            compare(c.currentIndex, 0);
        }

        // Slides get their index; the neighbours of the centre show at both sides, smaller.
        function test_slides() {
            const c = make(3);
            const centre = findChild(c, "slide0");
            verify(centre !== null);
            compare(centre.parent.x, 45);
            compare(centre.parent.scale, 1);
            const right = visibleNamed(c, "slide1").find(s => s.parent.x > 300);
            verify(right !== undefined);
            verify(right.parent.scale < 1);
            const left = visibleNamed(c, "slide2").find(s => s.parent.x < 0);
            verify(left !== undefined);
        }

        function test_taps() {
            const c = make(3);
            const spy = createTemporaryObject(spyComponent, c, { target: c, signalName: "slideTapped" });
            mouseClick(c, 225, 100);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 0);
            mouseClick(c, 440, 100);
            compare(spy.signalArguments[1][0], 1);
        }

        // From the keyboard: Tab reaches it (with a ring), Right and Left turn it, Return and
        // Space open the slide shown.
        function test_keys() {
            const c = make(3);
            verify(c.activeFocusOnTab);
            verify(!make(0).activeFocusOnTab);
            const spy = createTemporaryObject(spyComponent, c, { target: c, signalName: "slideTapped" });
            c.forceActiveFocus(Qt.TabFocusReason);
            verify(findChild(c, "carouselFocusRing").visible);
            keyClick(Qt.Key_Right);
            tryCompare(c, "currentIndex", 1);
            keyClick(Qt.Key_Return);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 1);
            keyClick(Qt.Key_Left);
            tryCompare(c, "currentIndex", 0);
            keyClick(Qt.Key_Space);
            compare(spy.signalArguments[1][0], 0);
        }

        // The mean difference per colour channel (0-255) between two items of the same size
        // on screen. One grab of the whole window: grabImage() crops an item by its own x and y,
        // not by its place in the scene.
        function lookDifference(a, b) {
            const image = grabImage(window);
            const pa = a.mapToItem(window, 0, 0);
            const pb = b.mapToItem(window, 0, 0);
            let sum = 0;
            let n = 0;
            for (let y = 0; y < a.height; y += 2) {
                for (let x = 0; x < a.width; x += 2) {
                    const ca = image.pixel(Math.round(pa.x) + x, Math.round(pa.y) + y);
                    const cb = image.pixel(Math.round(pb.x) + x, Math.round(pb.y) + y);
                    sum += Math.abs(ca.r - cb.r) + Math.abs(ca.g - cb.g) + Math.abs(ca.b - cb.b);
                    n += 3;
                }
            }
            return 255 * sum / n;
        }

        // Each slide shows its own picture as the carousel wraps and its slots are reused:
        // the centred slide looks exactly like a picture made afresh from the expected source.
        function test_slidesShowTheirOwnPicture_data() {
            return [
                { tag: "forwards", forwards: true, order: [0, 1, 2, 3, 4, 5, 0, 1, 2] },
                { tag: "backwards", forwards: false, order: [0, 5, 4, 3, 2, 1, 0, 5] }
            ];
        }

        function test_slidesShowTheirOwnPicture(data) {
            const c = createTemporaryObject(pictureCarouselComponent, window, { count: 6 });
            for (let step = 0; step < data.order.length; ++step) {
                const expected = data.order[step];
                compare(c.currentIndex, expected);
                const slide = visibleNamed(c, "picture").find(s => Math.abs(s.parent.x - 45) < 0.5);
                verify(slide !== undefined, "a centred slide");
                compare(slide.slideIndex, expected);
                tryCompare(slide, "status", RoundedImage.Ready);
                const fresh = createTemporaryObject(freshPictureComponent, window, {
                    y: 300,
                    width: slide.width,
                    height: slide.height,
                    source: "qrc:/assets/images/banner/banner_" + (expected + 1) + ".jpg"
                });
                tryCompare(fresh, "status", RoundedImage.Ready);
                const difference = lookDifference(slide, fresh);
                verify(difference < 2, "step " + step + " shows banner " + (expected + 1) + ", off by " + difference);
                if (data.forwards)
                    c.controller.nextPage(60);
                else
                    c.controller.previousPage(60);
                tryVerify(() => !c.controller.animating);
            }
        }

        // A drag with the mouse moves to the next slide and is not a tap.
        function test_mouseDrag() {
            const c = make(3);
            const spy = createTemporaryObject(spyComponent, c, { target: c, signalName: "slideTapped" });
            mouseDrag(c, 400, 100, -250, 0);
            tryVerify(() => !c.controller.animating && !c.controller.pressed);
            compare(c.currentIndex, 1);
            compare(spy.count, 0);
            mouseDrag(c, 50, 100, 300, 0);
            tryVerify(() => !c.controller.animating && !c.controller.pressed);
            compare(c.currentIndex, 0);
        }
    }
}
