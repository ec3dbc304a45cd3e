import QtQuick
import QtTest
import Orvane

// The circular progress indicator: an arc in its colour that grows, shrinks and turns.
Item {
    id: stage
    width: 200
    height: 200

    Component {
        id: arcComponent
        ArcItem { width: 40; height: 40; color: "#ff0000"; strokeWidth: 4 }
    }
    Component {
        id: progressComponent
        CircularProgress { color: "#0000ff"; strokeWidth: 4 }
    }

    TestCase {
        name: "Progress"
        when: windowShown

        function isRed(c) { return c.r > 0.8 && c.g < 0.3 && c.b < 0.3; }

        // Angles from three o'clock, clockwise: the quarter from -90 covers twelve to three
        // o'clock and nothing else.
        function test_arcCoversItsSweep() {
            const arc = createTemporaryObject(arcComponent, stage, { startAngle: -90, sweepAngle: 90 });
            waitForRendering(arc);
            const image = grabImage(arc);
            const at = (deg) => {
                const rad = deg * Math.PI / 180;
                return image.pixel(Math.round(20 + 18 * Math.cos(rad)), Math.round(20 + 18 * Math.sin(rad)));
            };
            verify(isRed(at(-60)), "inside the sweep");
            verify(isRed(at(-30)), "inside the sweep");
            verify(!isRed(at(60)), "below, outside the sweep");
            verify(!isRed(at(180)), "left, outside the sweep");
            verify(!isRed(image.pixel(20, 20)), "the centre stays empty");
        }

        function test_zeroSweepDrawsNothing() {
            const arc = createTemporaryObject(arcComponent, stage, { startAngle: 0, sweepAngle: 0 });
            waitForRendering(arc);
            const image = grabImage(arc);
            for (let x = 0; x < 40; x += 4)
                for (let y = 0; y < 40; y += 4)
                    verify(!isRed(image.pixel(x, y)));
        }

        // Sized late, as layouts do, it still draws; and what it shows changes as it runs.
        function test_runsAndTurns() {
            const progress = createTemporaryObject(progressComponent, stage, { width: 0, height: 0 });
            progress.width = 36;
            progress.height = 36;
            waitForRendering(progress);
            const first = grabImage(progress);
            let changed = false;
            for (let i = 0; i < 20 && !changed; ++i) {
                wait(50);
                const next = grabImage(progress);
                for (let x = 0; x < 36 && !changed; x += 2)
                    for (let y = 0; y < 36 && !changed; y += 2)
                        changed = String(next.pixel(x, y)) !== String(first.pixel(x, y));
            }
            verify(changed, "the spinner moves");
            progress.running = false;
        }
    }
}
