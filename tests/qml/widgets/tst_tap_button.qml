import QtQuick
import QtTest
import Orvane

// The button base: keyboard reach, the keys that press it, and its focus ring.
Item {
    id: stage
    width: 300
    height: 200

    TapButton {
        id: first
        objectName: "first"
        x: 20
        y: 20
        width: 80
        height: 40
        text: "First"
    }

    TapButton {
        id: second
        objectName: "second"
        x: 120
        y: 20
        width: 80
        height: 40
        text: "Second"
    }

    SignalSpy {
        id: clicks
        target: second
        signalName: "clicked"
    }

    TestCase {
        name: "TapButton"
        when: windowShown

        function init() {
            clicks.clear();
            first.forceActiveFocus(Qt.TabFocusReason);
        }

        function ring(button) { return findChild(button, "focusRing"); }

        function test_keysPress_data() {
            return [
                { tag: "space", key: Qt.Key_Space, clicks: 1 },
                { tag: "return", key: Qt.Key_Return, clicks: 1 },
                { tag: "enter", key: Qt.Key_Enter, clicks: 1 },
                { tag: "a letter", key: Qt.Key_A, clicks: 0 }
            ];
        }

        function test_keysPress(data) {
            keyClick(Qt.Key_Tab);
            verify(second.activeFocus);
            keyClick(data.key);
            compare(clicks.count, data.clicks);
        }

        function test_ringShowsOnlyForKeyboardFocus() {
            verify(ring(first).visible);
            verify(!ring(second).visible);
            keyClick(Qt.Key_Tab);
            verify(!ring(first).visible);
            verify(ring(second).visible);
            // A mouse press focuses without the ring.
            mouseClick(first);
            verify(first.activeFocus);
            verify(!ring(first).visible);
            compare(clicks.count, 0);
        }

        function test_ringIsDrawn() {
            // The ring must show in pixels, not only as a flag.
            keyClick(Qt.Key_Tab);
            waitForRendering(second);
            const shot = grabImage(stage);
            verify(Qt.colorEqual(shot.pixel(second.x - 1, second.y + 20), Style.focusRingColor));
            verify(!Qt.colorEqual(shot.pixel(first.x - 1, first.y + 20), Style.focusRingColor));
        }
    }
}
