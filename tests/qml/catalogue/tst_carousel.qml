import QtQuick
import QtTest
import Orvane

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

    CatalogueTestCase {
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
