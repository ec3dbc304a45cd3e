import QtQuick
import QtTest
import Orvane

// The splash's backdrop art is there with the splash's first frame or fades in; it never
// pops in. Its own file, so that no earlier test has the art decoded already.
Item {
    id: stage
    width: 450
    height: 900

    TestCase {
        id: testCase
        name: "SplashBackdrop"
        when: windowShown
        width: 450
        height: 900

        Component { id: rootComponent; AppRoot { width: 450; height: 900 } }

        function difference(a, b) {
            return (Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)) / 3;
        }

        function test_artFadesInOrIsThereAtOnce() {
            const root = createTemporaryObject(rootComponent, stage);
            const samples = [];
            const settledArt = () => ["backdropHair", "backdropCutter"].every(name => {
                const art = findChild(root, name);
                return art !== null && art.status === Image.Ready && art.opacity === 1;
            });
            // Frames from the first one on, until the art has settled (the bound only ends a
            // test that would otherwise never end).
            const started = Date.now();
            for (;;) {
                const done = settledArt();
                samples.push(grabImage(stage));
                if (done)
                    break;
                verify(Date.now() - started < 60000, "the art never settled");
                wait(1);
            }
            const settled = samples[samples.length - 1];
            const white = Qt.rgba(1, 1, 1, 1);
            // Each piece of art on its own (hair art top right, cutter bottom left), at points
            // clear of the logo and the spinner where the settled frame differs from the page.
            const areas = [
                { name: "hair art", x0: 330, x1: 450, y0: 0, y1: 170 },
                { name: "cutter", x0: 0, x1: 120, y0: 700, y1: 900 }
            ];
            for (const area of areas) {
                const points = [];
                for (let y = area.y0; y < area.y1; y += 5) {
                    for (let x = area.x0; x < area.x1; x += 5) {
                        const d = difference(settled.pixel(x, y), white);
                        if (d > 0.06)
                            points.push({ x: x, y: y, d: d });
                    }
                }
                verify(points.length > 20, area.name + " shows once settled");
                // How far each frame has come from the bare page towards the settled art, 0 to 1.
                const presence = samples.map(image => {
                    let sum = 0;
                    for (const p of points)
                        sum += difference(image.pixel(p.x, p.y), white) / p.d;
                    return sum / points.length;
                });
                const atOnce = presence[0] > 0.95;
                const faded = presence.some(f => f > 0.1 && f < 0.9);
                verify(atOnce || faded, area.name + " popped in: " + presence.map(f => f.toFixed(2)).join(" "));
            }
        }
    }
}
